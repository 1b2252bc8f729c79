#pragma once

#include "Features/DailyReward/DailyReward.h"
#include "Features/DailyReward/DailyRewardViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/UI/UIEvent.h"

class DailyRewardData;
class UserResourcesObserver;

/// The daily reward popup: today's ladder, one slot per reward, with the slots claimed today ticked and the next
/// one claimable for a rewarded advert. A claim is recorded at once (the slot is ticked, the next one unlocked, the
/// home screen's count shrinks); its reward flies in and reaches the player a moment later, or at once when the app
/// is left meanwhile.
class DailyRewardView : public BaseUIViewController<DailyRewardViewRefs> {
public:
    static constexpr const char* kSource = "Daily_Reward";
    static constexpr const char* kItem = "Rewarded";
    /// Real seconds from a claim to its coins or unlimited lives: the fly-in has landed by then.
    static constexpr float kGrantDelay = 1.25f;

    void Show(const std::any& model) override;

    /// Grants a claimed slot's reward and moves the ladder on.
    void OnRewardClaimed(DailyReward reward);
    /// Grants `reward` by its kind; kinds the ladder does not grant give nothing.
    void Grant(const DailyReward& reward);
    /// Plays the coin fly-in and the amount of a timed reward; grants nothing.
    void TimeRewardClaim();
    void Close();

    DailyRewardData* dailyRewardData = nullptr;
    int currentRewardIndex = 0;

protected:
    void Initialize() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    UserResourcesObserver& Resources() const;
    ListenerId _close = 0;
};

#pragma once

#include <vector>

#include "Features/DailyQuest/DailyQuestViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Core/Math.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/UIEvent.h"

class DailyQuestItem;

/// The daily quest popup: the day's goals with their progress, the time left in the day, and the reward with its
/// claim button, enabled once every goal is reached. The claim plays the reward's rise and tells the quests; it
/// grants nothing of its own.
class DailyQuestView : public BaseUIViewController<DailyQuestViewRefs> {
public:
    static constexpr float kRewardRise = 200, kRewardRiseSeconds = 0.75f, kRewardFadeSeconds = 1;

    void Show(const std::any& model) override;

    void Claim();
    void Close();
    /// Shows every goal's progress, the reward's count and whether it can be claimed.
    void UpdateStats();
    void SetGreyScale(bool grey);

    std::vector<Handle<DailyQuestItem>> dailyQuestItems;

protected:
    void Initialize() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}
    void OnDestroy() override;

private:
    void OnUpdateTimer(std::string text);
    void ClaimEnded();

    std::vector<TweenHandle> _tweens;
    ListenerId _claim = 0, _close = 0;
};

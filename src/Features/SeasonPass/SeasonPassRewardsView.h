#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "Features/SeasonPass/SeasonPassRewards.h"
#include "Features/SeasonPass/SeasonPassViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Tween/TweenHandle.h"

/// The icon that gifts of one reward type show.
struct RewardTypeIcon {
    RewardType rewardType = RewardType::Coins;
    std::string icon;
};

/// The gifts popup: the past season's unclaimed rewards summed by kind, paid when the player collects them. The
/// gifts stay owed (flag and file) until that tap, so closing the app with the popup open loses none.
class SeasonPassRewardsView : public BaseUIViewController<SeasonPassRewardsViewRefs> {
public:
    static constexpr float kFirstItemDelay = 2.f, kItemStep = 0.5f, kItemFlySeconds = 0.5f, kCloseDelay = 3.f;
    static constexpr float kLivesTextDelay = 0.5f;

    /// One shown slot: the type and timing of its gifts and their sum.
    struct Entry {
        RewardType type;
        bool isTimed;
        int value;
    };

    std::vector<RewardTypeIcon> rewardTypeIcons;

    void Show(const std::any& model) override;

    /// The gifts summed by (type, timing), in type order, equal types in the order first seen.
    static std::vector<Entry> SumRewards(const std::vector<SeasonPassRewards>& free,
                                         const std::vector<SeasonPassRewards>& gold);
    static std::string FormatRewardValue(const Entry& entry);
    /// Pays every gift and closes.
    void ClaimGifts();
    const std::vector<RewardType>& IconRewardTypes() const { return _iconRewardTypes; }

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void Start();
    std::string IconFor(RewardType type) const;
    UserResourcesObserver& Resources() const;

    bool _started = false;
    bool _claimed = false;
    std::vector<SeasonPassRewards> unclaimedFreeRewards, unclaimedGoldRewards;
    std::map<RewardType, int> _rewardSums;
    std::vector<RewardType> _iconRewardTypes;
    std::vector<Entry> _entries;
    std::vector<TweenHandle> _tweens;
};

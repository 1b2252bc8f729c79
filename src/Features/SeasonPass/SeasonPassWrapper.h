#pragma once

#include <string>
#include <vector>

#include "Features/SeasonPass/SeasonPassRewards.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class UserResourcesObserver;

/// Pays the season pass's claimed rewards: it plays the reward's fly-in, pays the resources record, the lives or
/// the loadout's unlimited time, reports the earn, and 2.5 s later tells the tier rows to refresh. A chest pays its
/// contents one every 2 s. What lands later is pending until it lands (PendingGrants, CoinLedger), so a quit in
/// the middle of an animation still pays in full.
class SeasonPassWrapper : public Component {
public:
    /// After this, a grant's fly-in has landed and the rows may show the claim as done.
    static constexpr float kRefreshDelay = 2.5f;
    /// Lives reach the lives store when the hearts land; the shop's lives text follows.
    static constexpr float kLivesDelay = 1.25f;
    static constexpr float kLivesTextDelay = 0.5f;
    /// A chest's contents come one after the other.
    static constexpr float kChestStep = 2.f;

    /// The resources record; the shared one unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;

    void GiveReward(RewardType type, int value, bool isTimed, const Sprite* icon);
    void GiveChestReward(std::vector<SeasonPassRewards> contents, const Sprite* chestIcon);

    /// The asset that an earn of this booster reports.
    static GameEnum::AssetType GetAssetTypeFromBoosterType(int boosterIndex);
    /// Starts unlimited use of a loadout booster for `minutes` from now, replacing any running period.
    static void StartInfiniteBooster(GameEnum::BoosterType type, int minutes);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UserResourcesObserver& Resources() const;
    // Static, with the record passed in: a chest's later contents are paid even when the wrapper has gone.
    static void Grant(UserResourcesObserver& resources, RewardType type, int value, bool isTimed, const Sprite* icon);
    static void Pay(UserResourcesObserver& resources, RewardType type, int value, bool isTimed, const Sprite* icon);
    static void GiveBoosterHelperFunc(UserResourcesObserver& resources, int index, int amount, const Sprite* icon,
                                      const std::string& text);
    static void GiveLoadOutItems(GameEnum::BoosterType type, int minutes, const Sprite* icon, const std::string& text);
};

#pragma once

#include <vector>

#include "Features/SeasonPass/SeasonPassGifts.h"
#include "Features/SeasonPass/SeasonPassRewards.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Component.h"

class SeasonPassData;

/// The season pass: one calendar month in which won levels earn keys (1 to 3 by the level's difficulty), enough
/// keys reach the next tier, and every reached tier's free reward (and, with the gold track, its gold reward) waits
/// to be claimed. A new month collects what was reached but not claimed as gifts for the gifts popup and starts the
/// season over. It owns the season's stored state, answers the rows' claims and hands each claimed reward to the
/// grant component as a hub event. One per run: a second one destroys its own node.
class SeasonPassController : public Component {
public:
    /// The lives maximum and refill while the gold track runs, and without it.
    static constexpr int kGoldLives = 8;
    static constexpr int kStandardLives = 5;

    /// The live controller, or nullptr.
    static SeasonPassController* Instance();

    /// The season's tiers; the shipped table unless a builder sets another.
    const SeasonPassData* seasonPassData = nullptr;

    /// Whether the player has reached the level at which the season pass opens (and it is not switched off).
    static bool IsUnlocked();

    /// Begins a season unless the stored one is the current month's.
    void StartSeasonPass();
    /// What a new month does: nothing below the start level, nothing but a mark the very first time, else the
    /// season-change popup and the full reset.
    void ResetSeasonPassCall();
    /// Collects the gifts and clears the season's keys, tiers, gold track and claims.
    void FullResetSeasonPass();
    /// Adds what was reached and not claimed to the gifts, keeping gifts not yet collected, and saves them.
    void GiveUnclaimedGifts();
    /// Records the claim of a tier's reward of one track and hands the reward on; a second claim is ignored.
    void GetFreeSeasonPassReward(int tier);
    void GetGoldSeasonPassReward(int tier);
    /// Adds a tier without keys (nothing calls it in play).
    void CompleteTier();

    /// The rewards ready to be claimed, for the home screen's badge.
    static int GetRedeemableRewardCount();
    /// Keys collected over keys needed for the next tier, from 0 to 1.
    static float GetTierProgressCount();

    const std::vector<SeasonPassRewards>& UnclaimedFreeRewards() const { return _gifts.free; }
    const std::vector<SeasonPassRewards>& UnclaimedGoldRewards() const { return _gifts.gold; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLevelComplete();
    void ApplyGoldBenefits() const;
    void LoadGiftsIfNeeded();
    std::vector<SeasonPassRewards> GetRewardsList() { return _gifts.free; }
    std::vector<SeasonPassRewards> GetGoldRewardsList() { return _gifts.gold; }
    void Claim(int tier, bool gold);
    void ForgetGifts();

    SeasonPassGifts _gifts;
};

/// The first and last moments of the season that holds `now`: 00:00 of the month's 1st to 23:59:59 of its last day.
DateTime SeasonStart(DateTime now);
DateTime SeasonEnd(DateTime now);

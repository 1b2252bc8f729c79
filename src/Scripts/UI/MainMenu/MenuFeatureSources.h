#pragma once

#include <functional>

/// What the home screen asks of the meta features that own the numbers it shows: the season pass's rewards ready to
/// claim and its current tier's progress, and the daily rewards left to claim today. Each feature's controller fills
/// its entries when it is made; an entry left empty reads 0, as a feature that is not there has nothing to claim.
struct MenuFeatureSources {
    static inline std::function<int()> redeemableSeasonPassRewards;
    /// From 0 to 1.
    static inline std::function<float()> seasonPassTierProgress;
    /// Runs the daily reward's day check first.
    static inline std::function<int()> dailyRewardsToClaim;

    static int RedeemableSeasonPassRewards() { return redeemableSeasonPassRewards ? redeemableSeasonPassRewards() : 0; }
    static float SeasonPassTierProgress() { return seasonPassTierProgress ? seasonPassTierProgress() : 0.f; }
    static int DailyRewardsToClaim() { return dailyRewardsToClaim ? dailyRewardsToClaim() : 0; }
};

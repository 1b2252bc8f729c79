#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Time.h"

/// The preference keys of the meta features (daily quest, daily reward, season pass, infinite boosters) with typed
/// access to them, and the source and item names of the asset-earn and asset-spend reports. Every access goes to
/// the engine's preferences; nothing is cached.
///
/// Flags are ints, true only at exactly 1. Dates are texts in one invariant form to the tick
/// ("2027-03-10T09:00:00.0000000", see InvariantText.h), so they read back the same after the phone's language
/// changes; a missing or unreadable date reads as the smallest date.
class Constants {
public:
    // Keys of the scrambled store (DatabaseManager), used by the lives timers.
    static constexpr std::string_view LIVES_FIRST_TIME_KEY = "LIVES_FIRST_TIME_KEY";
    static constexpr std::string_view FREE_LIVES_TIME_KEY = "FREE_LIVES_TIME_KEY";
    static constexpr std::string_view INFINITE_LIVES_TIME_KEY = "INFINITE_LIVES_TIME_KEY";
    static constexpr std::string_view ACTIVE_INFINITE_LIVES_TIMER_KEY = "ACTIVE_INFINITE_LIVES_TIMER_KEY";

    // Source and item names of the asset reports.
    static constexpr std::string_view STR_IAP = "IAP";
    static constexpr std::string_view STR_REWARDED = "Rewarded";
    static constexpr std::string_view STR_FREE = "Free";
    static constexpr std::string_view STR_DAILY_REWARD = "Daily_Reward";
    static constexpr std::string_view STR_SPIN_WHEEL = "Spin_Wheel";
    static constexpr std::string_view STR_BOOSTER = "Booster";
    static constexpr std::string_view STR_REMOVE_ADS_BUNDLE = "Remove_Ads_Bundle";
    static constexpr std::string_view STR_COINS = "Coins";

    // Preference keys.
    static constexpr std::string_view dailyQuestCanBeClaimed = "DailyQuestCanBeClaimed";
    static constexpr std::string_view dailyQuestRewardClaimed = "DailyQuestRewardClaimed";
    static constexpr std::string_view CurrentDailyRewardKey = "CurrentDailyReward";
    static constexpr std::string_view TimeBasedRewardKey = "TimeBasedRewardKey";
    static constexpr std::string_view SeasonPassStartDateKey = "SeasonPassStartDate";
    static constexpr std::string_view SeasonPassEndDateKey = "SeasonPassEndDate";
    static constexpr std::string_view SeasonPassTiersCompletedKey = "SeasonPassTiersCompleted";
    static constexpr std::string_view SeasonPassKeysCollectedKey = "SeasonPassKeysCollected";
    static constexpr std::string_view GoldSeasonPassActivatedKey = "GoldSeasonPassActivated";
    static constexpr std::string_view ShowKeyAnimationKey = "ShowKeyAnimation";
    static constexpr std::string_view UnclaimedGiftsAvailableKey = "UnclaimedGiftsAvailable";
    static constexpr std::string_view IsFirstSeasonPassKey = "IsFirstSeasonPass";
    static constexpr std::string_view TierCompletedAnimationKey = "TierCompletedAnimation";
    static constexpr std::string_view CurrentSaveTierKey = "CurrentSaveTier";
    static constexpr std::string_view FirstTimeScrollAnimationForSeasonPassKey =
        "FirstTimeScrollAnimationForSeasonPass";
    /// The empty key, which nothing writes: the flag it names stays false.
    static constexpr std::string_view FirstTimeSeasonPassUnlockKey = "";
    static constexpr std::string_view SPIN_WHEEL_PREF_KEY = "SpinWheelLastLogin";
    static constexpr std::string_view FIRST_SPIN_UNLOCKED_KEY = "FirstSpinUnlockedKey";

    // Daily quest and daily reward.
    static bool DailyQuestCanBeClaimed();
    static void SetDailyQuestCanBeClaimed(bool value);
    static bool DailyQuestRewardClaimed();
    static void SetDailyQuestRewardClaimed(bool value);
    /// 0 on a fresh install.
    static int CurrentDailyReward();
    static void SetCurrentDailyReward(int value);
    /// 1 on a fresh install.
    static int TimeBasedReward();
    static void SetTimeBasedReward(int value);

    // Season pass.
    static bool UnclaimedGiftsAvailable();
    static void SetUnclaimedGiftsAvailable(bool value);
    static bool FirstTimeScrollAnimationForSeasonPass();
    static void SetFirstTimeScrollAnimationForSeasonPass(bool value);
    /// 1 on a fresh install.
    static int CurrentSaveTier();
    static void SetCurrentSaveTier(int value);
    static bool TierCompletedAnimation();
    static void SetTierCompletedAnimation(bool value);
    static bool IsFirstSeasonPass();
    static void SetIsFirstSeasonPass(bool value);
    static bool GoldSeasonPassActivated();
    static void SetGoldSeasonPassActivated(bool value);
    static bool ShowKeyAnimation();
    static void SetShowKeyAnimation(bool value);
    /// 0 on a fresh install.
    static int SeasonPassKeysCollected();
    static void SetSeasonPassKeysCollected(int value);
    static DateTime SeasonPassStartDate();
    static void SetSeasonPassStartDate(DateTime value);
    static DateTime SeasonPassEndDate();
    static void SetSeasonPassEndDate(DateTime value);
    /// 1 on a fresh install.
    static int SeasonPassTiersCompleted();
    static void SetSeasonPassTiersCompleted(int value);
    static bool FirstTimeSeasonPassUnlock();
    static void SetFirstTimeSeasonPassUnlock(bool value);

    /// Whether the free reward of a tier was claimed: the flag "FreeSeasonPassReward" + tier + "Claimed".
    static bool IsFreeSeasonPassRewardClaimed(int tier);
    static void SetFreeSeasonPassRewardClaimed(int tier, bool isClaimed);
    /// The same for the gold pass, under "GoldenSeasonPassReward" + tier + "Claimed".
    static bool IsGoldSeasonPassRewardClaimed(int tier);
    static void SetGoldSeasonPassRewardClaimed(int tier, bool isClaimed);

    // Infinite boosters, by the booster's stored enum name ("FreezeTime", "Magnet" ...).
    /// Sets the flag "Infinite" + name + "Boosters".
    static void InfiniteBoosters(std::string_view boosterName, bool available);
    static bool IsInfiniteBoosters(std::string_view boosterName);
    /// The date under "Infinite" + name + "BoostersEndDate"; the smallest date when there is none.
    static DateTime GetInfiniteBoostersEndDate(std::string_view boosterName);
    static void SetInfiniteBoostersEndDate(std::string_view boosterName, DateTime endDate);

    /// Deletes the season pass's start date, end date and completed tiers, and nothing else: the season pass's own
    /// reset clears the keys, the gold pass and the claimed flags itself.
    static void ResetSeasonPassPrefs();

private:
    static DateTime GetDate(std::string_view key);
    static void SetDate(std::string_view key, DateTime value);
};

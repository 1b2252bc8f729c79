#pragma once

#include <string>

/// The player's advert counters and first-launch date, kept in the preferences for the life of the installation.
class UserInfo {
public:
    static inline std::string FirstLaunchDatePrefKey = "FirstLaunchDatePrefKey";
    static inline std::string Day3EventLoggedPrefsKey = "Day3EventLoggedPrefsKey";
    static inline std::string Day7EventLoggedPrefsKey = "Day7EventLoggedPrefsKey";
    static inline std::string WatchedRewardedCountPrefKey = "WatchedRewardedCountPrefKey";
    static inline std::string WatchedInterstitialCountPrefKey = "WatchedInterstitialCountPrefKey";

    /// Interstitial views reported so far.
    static int WatchedInterstitialCount();
    static void SetWatchedInterstitialCount(int count);
    /// Rewarded views reported so far.
    static int WatchedRewardedCount();
    static void SetWatchedRewardedCount(int count);
    /// Records now as the first launch, unless one is recorded already.
    static void GameLaunched();
    /// Whole days since the first launch; 0 when none is recorded or it cannot be read.
    static int DaysSinceFirstLaunch();
    static bool Day3EventLogged();
    static void SetDay3EventLogged(bool logged);
    static bool Day7EventLogged();
    static void SetDay7EventLogged(bool logged);
};

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The values that can be changed per player from the remote-configuration service: advert pacing, the levels at
/// which features start, per-level time limits and a few switches. Every feature reads them here. They start at the
/// values below, which hold for the whole run when start-up never gets to load them; start-up copies the service's
/// values through the local mirror into them (RemoteConfigMirror.h), and nothing changes them afterwards.
class RemoteConfig {
public:
    static inline std::string ab_test_group = "local_default";
    static inline int interstitialAdDelay = 30;
    static inline int interstitialQuickAdDelay = 60;
    static inline int ad_start_level = 2;
    static inline int rateUsStartLevel = 5;
    static inline int rateUsInterval = 5;
    static inline int appOpenDelay = 15;
    static inline bool enableappopen = false;
    static inline bool requireInternetAvailability = true;
    static inline bool showInterOnRetry = false;
    static inline int reward2xStartLevel = 2;
    static inline int bannerStartLevel = 5;
    static inline int menuStartLevel = 5;
    static inline int spinWheelStartLevel = 3;
    /// -1 switches the feature off.
    static inline int dailyRewardStartLevel = -1;
    static inline int seasonPassStartLevel = -1;
    static inline bool enableBannerClose = false;
    static inline int removeAdsOfferAfterInter = 2;
    static inline int removeAdsOfferAfterInterInterval = 5;
    static inline bool enableAdBreak = false;
    static inline std::string levelsTime;
    static inline int loadOutStartLevel = 0;
    static inline int streakStartLevel = 15;
    static inline std::vector<int> loadOutBoosterStartLevels = {19, 22};
    static inline double taichiEventValue = 0.5;

    /// Rebuilds the level-time table from pieces "level_seconds" joined by ";" and keeps the text in `levelsTime`.
    /// A piece that is not two whole numbers is logged and skipped; a later piece for a level replaces an earlier.
    static void ParseLevelTimes(std::string_view levelsTimeConfig);
    /// The seconds the table holds for `level`, or 0 when it has none.
    static int GetLevelTime(int level);

private:
    static inline std::map<int, int> LevelTimes;
};

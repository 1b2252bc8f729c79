#pragma once

// Writers kept for the services the game once reported to; nothing in the game calls them.

#include <string>
#include <string_view>
#include <vector>

#include "Monetization/Analytics/AnalyticsManager.h"
#include "Platform/Scene/Component.h"

/// Sends custom events to the second app-analytics service as nested JSON paths.
class AppmetricaAnalytics {
public:
    /// Reports the path p0 ... pk as {"p0":{"p1":...:"pk"}} under the type's name; an empty path sends nothing.
    static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& path);
    /// The nested JSON text of a path (empty for an empty path).
    static std::string PathJson(const std::vector<std::string>& path);
};

/// Level and advert-view events for the second app-analytics service.
class AppMetricaAnalyticsManager {
public:
    static void LogLevelStart(int level);
    static void LogLevelFail(int level);
    static void LogLevelComplete(int level);
    static void LogLevelCompleteContinue(int level);
    static void LogInterWatched(int count);
    static void LogRewardedWatched(int count);
};

/// Retention and watch-count hooks; only the rewarded count does anything.
class UserInfoManager {
public:
    static void OnGameLaunched() {}
    static void OnInterstitialShown() {}
    /// Counts a rewarded view that the player watched to its end.
    static void OnRewardedVideoShown(std::string_view placement, bool result);
};

class AmplitudeManager : public Component {};
class MaxAbTestConfigsManager : public Component {};

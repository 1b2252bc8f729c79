#pragma once

// The game's writers for each analytics service: what one game happening becomes in that service's terms. The fan-out
// (AnalyticsManager) calls them in a fixed order.

#include <string>
#include <string_view>

#include "Monetization/Ads/AdNetwork.h"
#include "Platform/Scene/Component.h"
#include "Platform/Services/AnalyticsParameters.h"
#include "Platform/Services/AnalyticsServices.h"

/// The game-analytics writers.
class GAManager {
public:
    /// Starts the service and lets it hear impression revenue.
    static void Initialize();
    /// The network as the service's advert events name it: "MAX" for the mediation network, else "admob".
    static std::string AdNetworkString(AdNetwork network);
    static void LogDesignEvent(std::string_view name);
    static void LogLevelStarted(int level);
    static void LogLevelCompleted(int level);
    static void LogLevelFailed(int level);
    static void LogGAInterstitialVideoEvent(GameAnalyticsService::AdAction action, AdNetwork network,
                                            std::string_view placement);
    static void LogGARewardedVideoEvent(GameAnalyticsService::AdAction action, AdNetwork network,
                                        std::string_view placement);
    static void LogBannerLoadSuccessEvent(AdNetwork network);
    static void LogBannerShownEvent(AdNetwork network);
    static void LogBannerAdEvent(GameAnalyticsService::AdAction action, AdNetwork network);
    /// Design events that nothing sends.
    static void LogPuzzleFailButton(int puzzle, int button);
    static void LogLevelCategory(int level, int category);
    static void LogMrecEvent(std::string_view what, std::string_view detail);
};

/// The behaviour-analytics writers.
class ByteBrewAnalyticsManager {
public:
    static void Initialize();
    static void LogCustomEvent(std::string_view name);
    static void LogCustomEvent(std::string_view name, const AnalyticsParameters& parameters);
    static void LogProgressionStarted(int level);
    static void LogProgressionCompleted(int level);
    static void LogProgressionFailed(int level);
    static void TrackInterstitial(std::string_view placement, int completedLevels);
    static void TrackRewarded(std::string_view placement, int completedLevels);
    static void SetUserAttribute(std::string_view key, int value);
    static void SetUserAttribute(std::string_view key, std::string_view value);
};

/// The app-analytics writer.
class FirebaseAnalyticsManager {
public:
    static void LogStringEvent(std::string_view name);
    static void LogEvent(std::string_view name, const AnalyticsParameters& parameters);
};

/// Starts the social network's app events and activates the app at wake-up and at every return from the background.
class FacebookObject : public Component {
public:
    static void LogAppEvent(std::string_view name, const AnalyticsParameters& parameters = {});

protected:
    void OnCreate() override { Activate(); }
    void OnPause(bool paused) override {
        if (!paused) Activate();
    }

private:
    static void Activate();
};

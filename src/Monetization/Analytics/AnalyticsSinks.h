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
    /// The same start without the log line, for a build that starts the service on its own.
    static void InitGA();
    /// The network as the service's advert events name it: "MAX" for the mediation network, else "admob".
    static std::string AdNetworkString(AdNetwork network);
    static void LogDesignEvent(std::string_view name);
    /// The same design event, kept under the name older callers knew.
    static void LogGADesignEvent(std::string_view name) { LogDesignEvent(name); }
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
    static void LogMrecTried(AdNetwork network);
    static void LogMrecSuccess(AdNetwork network);
    static void LogMrecFailed(AdNetwork network);
    static void LogMrecFailedToDisplay(AdNetwork network);
    static void LogMrecShown(std::string_view placement, AdNetwork network);
    static void LogMrecHide(std::string_view placement);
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
    /// Advert attempt events that nothing sends.
    static void LogRewardedTried() { LogCustomEvent("ads_rewarded_tried"); }
    static void LogRewardedFailed() { LogCustomEvent("ads_rewarded_failed"); }
    static void LogRewardedSuccess() { LogCustomEvent("ads_rewarded_success"); }
    static void LogRewardedDisplayFailed() { LogCustomEvent("ads_rewarded_display_failed"); }
    static void LogInterstitialTried() { LogCustomEvent("ads_interstitial_tried"); }
    static void LogInterstitialFailed() { LogCustomEvent("ads_interstitial_failed"); }
    static void LogInterstitialSuccess() { LogCustomEvent("ads_interstitial_success"); }
    static void LogInterstitialDisplayFailed() { LogCustomEvent("ads_interstitial_display_failed"); }
    static void LogMrecShown(std::string_view placement);
    static void LogMrecHide(std::string_view placement);
    static void LogPuzzleFailButton(int puzzle, int button);
    static void LogLevelCategory(int level, int category);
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

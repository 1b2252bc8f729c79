#pragma once

#include <array>
#include <span>
#include <string_view>

#include "Monetization/Ads/AdNetwork.h"
#include "Platform/Scene/Component.h"

/// Menu buttons, as the analytics names them.
enum class ButtonAnalytics : int32_t {
    menu_button_setting = 0,
    menu_button_collection = 1,
    menu_button_play = 2,
    menu_button_daily_puzzle = 3,
    spin_wheel = 4,
    daily_quest = 5
};
inline constexpr std::array<std::string_view, 6> kButtonAnalyticsNames{
    "menu_button_setting", "menu_button_collection", "menu_button_play", "menu_button_daily_puzzle", "spin_wheel",
    "daily_quest"};
constexpr std::span<const std::string_view> EnumNames(ButtonAnalytics) { return kButtonAnalyticsNames; }

/// The kinds of custom event of the second app-analytics service.
enum class AnalyticsType : int32_t { Extras = 0, GameData = 1 };
inline constexpr std::array<std::string_view, 2> kAnalyticsTypeNames{"Extras", "GameData"};
constexpr std::span<const std::string_view> EnumNames(AnalyticsType) { return kAnalyticsTypeNames; }

/// The one door of the game's analytics: each operation turns one happening (a level started, an interstitial seen)
/// into the events of the services that hear it, in a fixed order. The component starts the services when it wakes
/// in the first scene and lives for the whole run.
class AnalyticsManager : public Component {
public:
    /// Lets one advert view through per second: the second of two close reports of one view is not counted.
    static inline bool isAdEventCountReported = false;

    // Start-up and sessions
    static void LogFirstLaunchEvent();
    static void LogSessionStartEvent();
    static void LogSessionEndEvent();
    static void SetUserPropertiesEvent(int level);

    // Levels
    static void LogLevelLoadedEvent(int level);
    static void LogLevelStartEvent(int level);
    static void LogLevelCompletedEvent(int level);
    static void LogLevelCompletedContinueEvent(int level);
    static void LogLevelFailEvent(int level);
    static void LogGenericEvent(std::string_view name);
    static void LogGenericEvent(int level, std::string_view name);
    static void LogAgeVerificationEvent(int age, bool restricted);
    static void LogButtonEvent(ButtonAnalytics button);

    // Adverts
    static void LogInterstitialTriedEvent(AdNetwork network);
    static void LogInterstitialSuccessEvent(AdNetwork network);
    static void LogInterstitialFailedEvent(AdNetwork network);
    static void LogInterstitialShownEvent(std::string_view placement, AdNetwork network);
    static void LogInterVideoDisplayFailedEvent(AdNetwork network);
    static void LogRewardedVideoTriedEvent(AdNetwork network);
    static void LogRewardedVideoSuccessEvent(AdNetwork network);
    static void LogRewardedVideoFailedEvent(AdNetwork network);
    static void LogRewardedVideoShownEvent(std::string_view placement, AdNetwork network);
    static void LogRewardedVideoDisplayFailedEvent(AdNetwork network);
    static void LogBannerTriedEvent(AdNetwork network);
    static void LogBannerLoadSuccessEvent(AdNetwork network);
    static void LogBannerShownEvent(AdNetwork network);
    static void LogBannerFailedToDisplayEvent(AdNetwork network);
    static void LogBannerLoadFailedEvent(AdNetwork) {}
    static void LogBannerHideEvent(AdNetwork) {}
    static void LogMrecTriedEvent(AdNetwork) {}
    static void LogMrecLoadSuccessEvent(AdNetwork) {}
    static void LogMrecLoadFailedEvent(AdNetwork) {}
    static void LogMRecShownEvent(AdNetwork) {}
    static void LogMRecHideEvent(AdNetwork) {}
    static void LogMrecFailedToDisplayEvent(AdNetwork) {}
    static void LogAdjustEvent(std::string_view token);

protected:
    void OnCreate() override;

private:
    static constexpr float kAdViewGuardSeconds = 1;
    /// Takes the advert-view guard; false when a view was reported less than a second ago.
    static bool TakeAdViewGuard();
};

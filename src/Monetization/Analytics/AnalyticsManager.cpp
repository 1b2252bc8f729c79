/*
 * Translates game and advert events into calls to the analytics services. GameAnalytics and
 * ByteBrew receive most of the level events, each in its own form: the first gets ids with the
 * level built into the name, the second gets names with separate parameters. Firebase and Facebook
 * are sent only a few milestones from here, and Adjust only the tokens passed on directly. Shown
 * interstitials and rewarded videos share one time guard, which decides whether a view is sent and
 * counted at all.
 */
#include "Monetization/Analytics/AnalyticsManager.h"

#include <fmt/core.h>

#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Monetization/Analytics/AnalyticsSinks.h"
#include "Monetization/Analytics/RevenueEventsManager.h"
#include "Monetization/Analytics/UserInfo.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/AnalyticsServices.h"
#include "Platform/Storage/Preferences.h"
#include "Scripts/Utility/GlobalPrefs.h"

namespace {

using GA = GameAnalyticsService::AdAction;

// Changing either key makes existing installations look new, and they would send their
// first-launch event again.
constexpr std::string_view kGaFirstSessionKey = "GaFirstSessionKey";
constexpr std::string_view kByteBrewFirstSessionKey = "FirstSessionKeyByteBrew";

std::string LevelText(int level) { return std::to_string(level); }

// Owns the advert-view guard's reset, which outlives any one scene.
Tracked& GuardOwner() {
    static Tracked owner;
    return owner;
}

// Each first-launch event goes once per installation; the flag is written before the event is sent.
void OnceByteBrew() {
    // Only the key's presence matters; the stored text is not read.
    if (Preferences::HasKey(kByteBrewFirstSessionKey)) return;
    Preferences::SetString(kByteBrewFirstSessionKey, "true");
    ByteBrewAnalyticsManager::LogCustomEvent("launch_first_time");
}

void OnceGameAnalytics() {
    if (Preferences::HasKey(kGaFirstSessionKey)) return;
    Preferences::SetString(kGaFirstSessionKey, "true");
    GAManager::LogDesignEvent("first_session");
}

int DayOfYear(DateTime date) {
    // Both dates are at midnight, so the difference is a whole number of days. 1 January gives 0 +
    // 1 = 1 and 1 February 31 + 1 = 32.
    return int((date.Date().ticks - DateTime::FromCivil(date.Year(), 1, 1).ticks) / DateTime::kTicksPerDay) + 1;
}

}  // namespace

void AnalyticsManager::OnCreate() {
    SceneManager::Survive(node());
    GAManager::Initialize();
    RevenueEventsManager::Initialize();
    ByteBrewAnalyticsManager::Initialize();
}

// Start-up and sessions -----------------------------------------------------------------------------------------------

void AnalyticsManager::LogFirstLaunchEvent() {
    // Each service has its own stored flag, so one can have sent its event while the other has
    // not. SetUserPropertiesEvent comes through here every time, and the flags stop any repeat.
    OnceByteBrew();
    OnceGameAnalytics();
}

void AnalyticsManager::LogSessionStartEvent() { ByteBrewAnalyticsManager::LogCustomEvent("session_start"); }
void AnalyticsManager::LogSessionEndEvent() { ByteBrewAnalyticsManager::LogCustomEvent("session_end"); }

void AnalyticsManager::SetUserPropertiesEvent(int level) {
    // Read once, so the event and the attributes below carry the same date even if midnight passes
    // between them.
    const DateTime today = Time::Wall();
    ByteBrewAnalyticsManager::LogCustomEvent("user_props", {{"install_year", std::to_string(today.Year())},
                                                            {"install_day", std::to_string(DayOfYear(today))},
                                                            {"config", RemoteConfig::ab_test_group},
                                                            {"level", LevelText(level)}});
    ByteBrewAnalyticsManager::SetUserAttribute("install_year", today.Year());
    ByteBrewAnalyticsManager::SetUserAttribute("install_day", DayOfYear(today));
    ByteBrewAnalyticsManager::SetUserAttribute("config", std::string_view(RemoteConfig::ab_test_group));
    ByteBrewAnalyticsManager::SetUserAttribute("level", level);
    LogFirstLaunchEvent();
}

// Levels --------------------------------------------------------------------------------------------------------------

void AnalyticsManager::LogLevelLoadedEvent(int level) {
    Log::Info(">>> LogLevelLoadedEvent: {}", level);
    // Level 12 becomes level_loaded:level_12 here, while ByteBrew gets the plain name and the
    // level as a parameter.
    GAManager::LogDesignEvent(fmt::format("level_loaded:level_{}", level));
    ByteBrewAnalyticsManager::LogCustomEvent("level_loaded", {{"level", LevelText(level)}});
}

void AnalyticsManager::LogLevelStartEvent(int level) {
    Log::Info(">>> LogLevelStartEvent: {}", level);
    GAManager::LogDesignEvent(fmt::format("level_started:level_{}", level));
    // Besides the plain events, both services get a progression start here; LogLevelCompletedEvent
    // and LogLevelFailEvent report how it ended, so callers must number the level the same way in
    // all three.
    GAManager::LogLevelStarted(level);
    ByteBrewAnalyticsManager::LogProgressionStarted(level);
    ByteBrewAnalyticsManager::LogCustomEvent("level_started", {{"level", LevelText(level)}});
}

void AnalyticsManager::LogLevelCompletedEvent(int level) {
    Log::Info(">>> LogLevelCompletedEvent: {}", level);
    GAManager::LogDesignEvent(fmt::format("level_completed:level_{}", level));
    GAManager::LogLevelCompleted(level);
    // Of the level events only completion goes to Firebase, with the level in the name, as in
    // level_completed_12.
    FirebaseAnalyticsManager::LogStringEvent(fmt::format("level_completed_{}", level));
    ByteBrewAnalyticsManager::LogProgressionCompleted(level);
    ByteBrewAnalyticsManager::LogCustomEvent("level_completed", {{"level", LevelText(level)}});
}

// Makes no progression call: LogLevelCompletedEvent has one for the completion, and a second would
// report it twice.
void AnalyticsManager::LogLevelCompletedContinueEvent(int level) {
    Log::Info(">>> LogLevelCompletedContinueEvent: {}", level);
    GAManager::LogDesignEvent(fmt::format("level_completed_continue:level_{}", level));
    ByteBrewAnalyticsManager::LogCustomEvent("level_completed_continue", {{"level", LevelText(level)}});
}

void AnalyticsManager::LogLevelFailEvent(int level) {
    Log::Info(">>> LogLevelFailEvent: {}", level);
    GAManager::LogDesignEvent(fmt::format("level_fail:level_{}", level));
    GAManager::LogLevelFailed(level);
    ByteBrewAnalyticsManager::LogProgressionFailed(level);
    ByteBrewAnalyticsManager::LogCustomEvent("level_fail", {{"level", LevelText(level)}});
}

void AnalyticsManager::LogGenericEvent(std::string_view name) {
    GAManager::LogDesignEvent(name);
    ByteBrewAnalyticsManager::LogCustomEvent(name);
}

// The name is used unchanged as the first part of the id, so shop_open with level 3 gives
// shop_open:level_3.
void AnalyticsManager::LogGenericEvent(int level, std::string_view name) {
    Log::Info(">>> Log{}: {}", name, level);
    GAManager::LogDesignEvent(fmt::format("{}:level_{}", name, level));
    ByteBrewAnalyticsManager::LogCustomEvent(name, {{"level", LevelText(level)}});
}

void AnalyticsManager::LogAgeVerificationEvent(int age, bool restricted) {
    // Part of the event id: age 15 with the restriction gives age_set:restricted_True:age_15, so
    // another spelling would start a separate series.
    const char* flag = restricted ? "True" : "False";
    GAManager::LogDesignEvent(fmt::format("age_set:restricted_{}:age_{}", flag, age));
    ByteBrewAnalyticsManager::LogCustomEvent("age_set", {{"restricted", flag}, {"age", std::to_string(age)}});
}

void AnalyticsManager::LogButtonEvent(ButtonAnalytics button) {
    // The event takes the enumerator's own name, so renaming an enumerator also renames its event.
    const std::string name = fmt::format("menu_button_{}", EnumName(button));
    GAManager::LogDesignEvent(name);
    ByteBrewAnalyticsManager::LogCustomEvent(name);
}

// Adverts -------------------------------------------------------------------------------------------------------------

void AnalyticsManager::LogInterstitialTriedEvent(AdNetwork network) {
    // Tried, success and display-failed events map to Request, Loaded and FailedShow, for
    // interstitials and rewarded videos alike. They neither consult the view guard nor touch the
    // watched counts.
    GAManager::LogGAInterstitialVideoEvent(GA::Request, network, "");
}
void AnalyticsManager::LogInterstitialSuccessEvent(AdNetwork network) {
    GAManager::LogGAInterstitialVideoEvent(GA::Loaded, network, "");
}
// A failed attempt names its network and sends nothing.
void AnalyticsManager::LogInterstitialFailedEvent(AdNetwork network) { (void)GAManager::AdNetworkString(network); }
void AnalyticsManager::LogInterVideoDisplayFailedEvent(AdNetwork network) {
    GAManager::LogGAInterstitialVideoEvent(GA::FailedShow, network, "");
}
void AnalyticsManager::LogRewardedVideoTriedEvent(AdNetwork network) {
    GAManager::LogGARewardedVideoEvent(GA::Request, network, "");
}
void AnalyticsManager::LogRewardedVideoSuccessEvent(AdNetwork network) {
    GAManager::LogGARewardedVideoEvent(GA::Loaded, network, "");
}
void AnalyticsManager::LogRewardedVideoFailedEvent(AdNetwork network) { (void)GAManager::AdNetworkString(network); }
void AnalyticsManager::LogRewardedVideoDisplayFailedEvent(AdNetwork network) {
    GAManager::LogGARewardedVideoEvent(GA::FailedShow, network, "");
}
void AnalyticsManager::LogBannerTriedEvent(AdNetwork network) { GAManager::LogBannerAdEvent(GA::Request, network); }
void AnalyticsManager::LogBannerLoadSuccessEvent(AdNetwork network) { GAManager::LogBannerLoadSuccessEvent(network); }
void AnalyticsManager::LogBannerShownEvent(AdNetwork network) { GAManager::LogBannerShownEvent(network); }
void AnalyticsManager::LogBannerFailedToDisplayEvent(AdNetwork network) {
    GAManager::LogBannerAdEvent(GA::FailedShow, network);
}

// Answers true once and then false until kAdViewGuardSeconds have passed. The flag is shared by
// both formats, so a rewarded view that comes within that time of a counted interstitial is
// neither sent nor added to the totals.
bool AnalyticsManager::TakeAdViewGuard() {
    if (isAdEventCountReported) return false;
    isAdEventCountReported = true;
    Routines::After(
        GuardOwner(), kAdViewGuardSeconds, [] { isAdEventCountReported = false; }, true);
    return true;
}

void AnalyticsManager::LogInterstitialShownEvent(std::string_view placement, AdNetwork network) {
    if (!TakeAdViewGuard()) return;
    const int completed = GlobalPrefs::CompletedLevels();
    ByteBrewAnalyticsManager::LogCustomEvent(
        "ads_interstitial_shown", {{"placement", std::string(placement)}, {"level", std::to_string(completed)}});
    ByteBrewAnalyticsManager::TrackInterstitial(placement, completed);
    GAManager::LogDesignEvent(fmt::format("ads_interstitial_shown:{}:{}", placement, EnumName(network)));
    GAManager::LogGAInterstitialVideoEvent(GA::Show, network, placement);
    // Raised first and then read back, so the names below hold the new total: the third view sends
    // inter_watched_3.
    UserInfo::SetWatchedInterstitialCount(UserInfo::WatchedInterstitialCount() + 1);
    const int count = UserInfo::WatchedInterstitialCount();
    FirebaseAnalyticsManager::LogStringEvent(fmt::format("inter_watched_{}", count));
    // The total grows whether or not Facebook is ready; numbers reached before then are not sent
    // to it later.
    if (FacebookService::IsInitialized()) {
        Log::Info(">>[FB] LogInterWatched: {}", count);
        FacebookObject::LogAppEvent(fmt::format("inter_watched_{}", count));
    }
}

void AnalyticsManager::LogRewardedVideoShownEvent(std::string_view placement, AdNetwork network) {
    if (!TakeAdViewGuard()) return;
    const int completed = GlobalPrefs::CompletedLevels();
    ByteBrewAnalyticsManager::LogCustomEvent(
        "ads_rewarded_shown", {{"placement", std::string(placement)}, {"level", std::to_string(completed)}});
    ByteBrewAnalyticsManager::TrackRewarded(placement, completed);
    GAManager::LogDesignEvent(fmt::format("ads_rewarded_shown:{}:{}", placement, EnumName(network)));
    GAManager::LogGARewardedVideoEvent(GA::Show, network, placement);
    // Rewarded views have a total of their own, although they share the guard with interstitials.
    UserInfo::SetWatchedRewardedCount(UserInfo::WatchedRewardedCount() + 1);
    const int count = UserInfo::WatchedRewardedCount();
    FirebaseAnalyticsManager::LogStringEvent(fmt::format("rewarded_watched_{}", count));
    if (FacebookService::IsInitialized()) {
        Log::Info(">>[FB] LogRewardedWatched: {}", count);
        // The name differs from Firebase's: rewarded_video_watched_3 here, rewarded_watched_3
        // there.
        FacebookObject::LogAppEvent(fmt::format("rewarded_video_watched_{}", count));
    }
}

// Goes to Adjust alone, past the view guard and the other services; the token is what identifies
// the event.
void AnalyticsManager::LogAdjustEvent(std::string_view token) { AdjustService::TrackEvent(token, {}); }

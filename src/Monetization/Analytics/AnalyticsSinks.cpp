/*
 * Puts game happenings into the terms of four analytics services and forwards them at once, with
 * no queue, stored state or range check on the numbers. Game analytics takes colon-separated
 * design names, progression events and advert events. Behaviour analytics takes flat event names
 * with parameters beside them, plus its own progression and advert calls. The level writers of
 * both share one spelling of the level, and the advert writers of game analytics share one folding
 * of the network name. The app-analytics and social writers pass name and parameters straight
 * through.
 */
#include "Monetization/Analytics/AnalyticsSinks.h"

#include <fmt/core.h>

#include "Kit/Events/AppEvents.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"

namespace {

using GA = GameAnalyticsService::AdAction;

// Gives the action a readable word for the log lines only; the service receives the enum value
// itself.
const char* ActionName(GA action) {
    switch (action) {
        case GA::Request: return "Request";
        case GA::Loaded: return "Loaded";
        case GA::Show: return "Show";
        case GA::FailedShow: return "FailedShow";
    }
    // Reached only by a value outside the four named actions, so the log line still has text to
    // print.
    return "?";
}

// Level 12 becomes "level_12", without padding. Completed and failed events, behaviour progression
// and advert tracking all use this spelling, so a change here renames the level in each of them.
std::string LevelPart(int level) { return fmt::format("level_{}", level); }

}  // namespace

// Game analytics -----------------------------------------------------------------------------------------------------

void GAManager::Initialize() {
    Log::Info(">>> GA Manager Initialize");
    // Not on the platform that asks for tracking permission first: there the permission's answer starts it.
    InitGA();
}

// The order matters to listeners: the tracking event is raised first, then the service starts, and
// impressions are subscribed to last, on a started service. No guard stops a second call from
// repeating all three steps.
void GAManager::InitGA() {
    EventManager::DoFireATTInitialized();
    GameAnalyticsService::Initialize();
    GameAnalyticsService::SubscribeToImpressions();
}

// Searches the enum's name for "Max", case-sensitively and at any position. Every network without
// it is reported as "admob", so a newly added network falls there unless its name contains "Max".
std::string GAManager::AdNetworkString(AdNetwork network) {
    return std::string(EnumName(network)).find("Max") != std::string::npos ? "MAX" : "admob";
}

void GAManager::LogDesignEvent(std::string_view name) { GameAnalyticsService::DesignEvent(name); }

void GAManager::LogLevelStarted(int level) {
    GameAnalyticsService::ProgressionEvent(GameAnalyticsService::Progression::Start, "Levels", "level_", level);
}
void GAManager::LogLevelCompleted(int level) {
    GameAnalyticsService::ProgressionEvent(GameAnalyticsService::Progression::Complete, LevelPart(level));
}
void GAManager::LogLevelFailed(int level) {
    GameAnalyticsService::ProgressionEvent(GameAnalyticsService::Progression::Fail, LevelPart(level));
}

// The placement goes to the service unchanged, while the network is folded to "MAX" or "admob" in
// both the log line and the event.
void GAManager::LogGAInterstitialVideoEvent(GA action, AdNetwork network, std::string_view placement) {
    Log::Info(">> [GA]: LogGAInterstitialVideoEvent {} | {} | {}", ActionName(action), AdNetworkString(network),
              placement);
    GameAnalyticsService::AdEvent(action, GameAnalyticsService::AdType::Interstitial, AdNetworkString(network),
                                  placement);
}

void GAManager::LogGARewardedVideoEvent(GA action, AdNetwork network, std::string_view placement) {
    Log::Info(">> [GA]: LogGARewardedVideoEvent {} | {} | {}", ActionName(action), AdNetworkString(network), placement);
    GameAnalyticsService::AdEvent(action, GameAnalyticsService::AdType::RewardedVideo, AdNetworkString(network),
                                  placement);
}

// Banner callers supply no placement, so that argument is left empty. Unlike the two video
// writers, this one logs nothing.
void GAManager::LogBannerAdEvent(GA action, AdNetwork network) {
    GameAnalyticsService::AdEvent(action, GameAnalyticsService::AdType::Banner, AdNetworkString(network), "");
}

void GAManager::LogBannerLoadSuccessEvent(AdNetwork network) { LogBannerAdEvent(GA::Loaded, network); }

// One banner shown sends two events: a design event with the network's full enum name, then an
// advert event with the folded one. The exact network can be read only from the first.
void GAManager::LogBannerShownEvent(AdNetwork network) {
    LogDesignEvent(fmt::format("ads_banner_shown:{}", EnumName(network)));
    LogBannerAdEvent(GA::Show, network);
}

// Puzzle 4 with button 2 gives "puzzle_no:puzzle_4:fail_btn_2"; the colons separate the levels of
// the design name.
void GAManager::LogPuzzleFailButton(int puzzle, int button) {
    LogDesignEvent(fmt::format("puzzle_no:puzzle_{}:fail_btn_{}", puzzle, button));
}
void GAManager::LogLevelCategory(int level, int category) {
    LogDesignEvent(fmt::format("level_no:level_{}:cat_{}", level, category));
}
void GAManager::LogMrecTried(AdNetwork network) {
    LogDesignEvent(std::string("ads_mrec_tried:").append(EnumName(network)));
}
void GAManager::LogMrecSuccess(AdNetwork network) {
    LogDesignEvent(fmt::format("ads_mrec_success:{}", EnumName(network)));
}
void GAManager::LogMrecFailed(AdNetwork network) {
    LogDesignEvent(fmt::format("ads_mrec_failed:{}", EnumName(network)));
}
void GAManager::LogMrecFailedToDisplay(AdNetwork network) {
    LogDesignEvent(fmt::format("ads_mrec_failed_to_display:{}", EnumName(network)));
}
void GAManager::LogMrecShown(std::string_view placement, AdNetwork network) {
    LogDesignEvent(fmt::format("ads_mrec_shown:{}: {}", placement, EnumName(network)));
}
void GAManager::LogMrecHide(std::string_view placement) {
    LogDesignEvent(std::string("ui_mrec_hide:").append(placement));
}

// Behaviour analytics ------------------------------------------------------------------------------------------------

void ByteBrewAnalyticsManager::Initialize() { ByteBrewService::Initialize(); }
void ByteBrewAnalyticsManager::LogCustomEvent(std::string_view name) { ByteBrewService::CustomEvent(name); }
// This overload carries details as parameters, so the event name stays constant while the values
// vary.
void ByteBrewAnalyticsManager::LogCustomEvent(std::string_view name, const AnalyticsParameters& parameters) {
    ByteBrewService::CustomEvent(name, parameters);
}
void ByteBrewAnalyticsManager::LogProgressionStarted(int level) {
    ByteBrewService::ProgressionEvent(ByteBrewService::Progression::Started, "Levels", LevelPart(level));
}
void ByteBrewAnalyticsManager::LogProgressionCompleted(int level) {
    ByteBrewService::ProgressionEvent(ByteBrewService::Progression::Completed, "Levels", LevelPart(level));
}
void ByteBrewAnalyticsManager::LogProgressionFailed(int level) {
    ByteBrewService::ProgressionEvent(ByteBrewService::Progression::Failed, "Levels", LevelPart(level));
}
// The count of completed levels, not a placement detail, supplies the level text: 7 sends
// "level_7". The service takes that text before the placement, the reverse of this method's own
// parameter order.
void ByteBrewAnalyticsManager::TrackInterstitial(std::string_view placement, int completedLevels) {
    Log::Info(">> [BB] TrackAdEvent_Interstitial | level_{}", completedLevels);
    ByteBrewService::TrackAdEvent(ByteBrewService::AdType::Interstitial, LevelPart(completedLevels), placement);
}
void ByteBrewAnalyticsManager::TrackRewarded(std::string_view placement, int completedLevels) {
    Log::Info(">> [BB] TrackAdEvent_Rewareded | level_{}", completedLevels);
    ByteBrewService::TrackAdEvent(ByteBrewService::AdType::Reward, LevelPart(completedLevels), placement);
}
// A bool argument also lands in this overload, by promotion to int, and is sent as 1 or 0.
void ByteBrewAnalyticsManager::SetUserAttribute(std::string_view key, int value) {
    ByteBrewService::SetUserAttribute(key, value);
}
void ByteBrewAnalyticsManager::SetUserAttribute(std::string_view key, std::string_view value) {
    ByteBrewService::SetUserAttribute(key, value);
}
void ByteBrewAnalyticsManager::LogMrecShown(std::string_view placement) {
    LogCustomEvent("ads_mrec_shown", {{"placement", std::string(placement)}});
}
void ByteBrewAnalyticsManager::LogMrecHide(std::string_view placement) {
    LogCustomEvent("ui_mrec_hide", {{"placement", std::string(placement)}});
}
// Carries the same facts as the game-analytics version, but as parameters: puzzle 4 with button 2
// sends "puzzle_no" with puzzle "4" and fail_btn "2". Numbers are turned into text first.
void ByteBrewAnalyticsManager::LogPuzzleFailButton(int puzzle, int button) {
    LogCustomEvent("puzzle_no", {{"puzzle", std::to_string(puzzle)}, {"fail_btn", std::to_string(button)}});
}
void ByteBrewAnalyticsManager::LogLevelCategory(int level, int category) {
    LogCustomEvent("level_no", {{"level", std::to_string(level)}, {"cat", std::to_string(category)}});
}

// App analytics and app events ---------------------------------------------------------------------------------------

void FirebaseAnalyticsManager::LogStringEvent(std::string_view name) { FirebaseService::LogEvent(name); }
void FirebaseAnalyticsManager::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    FirebaseService::LogEvent(name, parameters);
}

// The nullopt leaves the service's optional value unset, so an event carries only its name and
// parameters.
void FacebookObject::LogAppEvent(std::string_view name, const AnalyticsParameters& parameters) {
    FacebookService::LogAppEvent(name, std::nullopt, parameters);
}

// Activation has to follow initialization, so a first call activates from the callback of Init,
// and a later call on a started service activates directly.
void FacebookObject::Activate() {
    if (FacebookService::IsInitialized())
        FacebookService::ActivateApp();
    else
        FacebookService::Init([] { FacebookService::ActivateApp(); });
}

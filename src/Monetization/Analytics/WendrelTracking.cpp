/*
 * Reports gameplay events along two separate roads. Level results and booster uses go straight to
 * Firebase, the level results with the observer's booster counts added. Currency movements arrive
 * as EventManager events while the controller is enabled, and Forward hands them to
 * RevenueEventsManager::SendAdjustEvent. The controller's two booster handlers end in a log line
 * and do not reach Forward.
 */
#include "Monetization/Analytics/WendrelTracking.h"

#include <fmt/core.h>

#include "Kit/Events/CurrencyEvents.h"
#include "Monetization/Analytics/RevenueEventsManager.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"
#include "Platform/Services/AnalyticsServices.h"
#include "Scripts/Common/Logger.h"
#include "Scripts/Data/LevelBoosterObserver.h"
#include "Scripts/Data/UserData.h"

namespace {

// The four booster counters under the names the partner's reports have always used, whatever the game mode.
AnalyticsParameters WithBoosters(AnalyticsParameters parameters, const LevelBoosterObserver& observer) {
    // Matched to the observer's counts by position, so the order here must follow the order of
    // BoosterQuantitiesUsed.
    static constexpr const char* kNames[] = {"add_hole_booster_used", "break_object_booster_used",
                                             "clear_holes_booster_used", "unlock_screw_box_booster_used"};
    const auto& used = observer.BoosterQuantitiesUsed();
    // All four names are sent every time: a list holding only 2 counts gives 0 for the last two.
    // Counts beyond the fourth are left out.
    for (size_t i = 0; i < 4; ++i) parameters.emplace_back(kNames[i], int64_t(i < used.size() ? used[i] : 0));
    return parameters;
}

}  // namespace

// The level is sent as text in these level events, whereas Forward sends it as an integer.
void WendrelTracking::TrackLevelFirstWin(int level, const LevelBoosterObserver& observer) {
    FirebaseService::LogEvent("level_first_win", WithBoosters({{"level", std::to_string(level)}}, observer));
}

void WendrelTracking::TrackLevelWin(int level, const LevelBoosterObserver& observer) {
    FirebaseService::LogEvent("level_win", WithBoosters({{"level", std::to_string(level)}}, observer));
}

void WendrelTracking::TrackLevelLose(int level, float progress, const LevelBoosterObserver& observer,
                                     std::string_view reason) {
    // The progress is formatted as given, without scaling: 0.5 is sent as "0.5".
    AnalyticsParameters parameters =
        WithBoosters({{"level", std::to_string(level)}, {"progress", fmt::format("{}", progress)}}, observer);
    // Added after the boosters, so the reason is the last parameter of the event.
    parameters.emplace_back("reason", std::string(reason));
    FirebaseService::LogEvent("level_lose", parameters);
}

// The value sent is the enumerator's name, so a rename in BoosterType can change what the reports
// receive.
void WendrelTracking::TrackBoosterUsage(GameEnum::BoosterType boosterType) {
    FirebaseService::LogEvent("use_booster", {{"booster_type", std::string(EnumName(boosterType))}});
}

// Each subscription is an object and method pair, and OnDisable must remove exactly the same
// pairs. A handler added here without its counterpart there would stay subscribed after disabling
// and be added again on the next enable.
void CurrencyTrackingController::OnEnable() {
    EventManager::OnAssetEarn += {this, &CurrencyTrackingController::OnAssetEarn};
    EventManager::OnAssetSpend += {this, &CurrencyTrackingController::OnAssetSpend};
    EventManager::OnBoosterEarn += {this, &CurrencyTrackingController::OnBoosterEarn};
    EventManager::OnBoosterUse += {this, &CurrencyTrackingController::OnBoosterUse};
}

void CurrencyTrackingController::OnDisable() {
    EventManager::OnAssetEarn -= {this, &CurrencyTrackingController::OnAssetEarn};
    EventManager::OnAssetSpend -= {this, &CurrencyTrackingController::OnAssetSpend};
    EventManager::OnBoosterEarn -= {this, &CurrencyTrackingController::OnBoosterEarn};
    EventManager::OnBoosterUse -= {this, &CurrencyTrackingController::OnBoosterUse};
}

// Differs from OnAssetSpend only in the event name and the log title; the shared work is in
// Forward.
void CurrencyTrackingController::OnAssetEarn(GameEnum::AssetType asset, int amount, std::string source,
                                             std::string type) {
    Forward("earn_asset", "ASSET EARNING:", asset, amount, source, type);
}

void CurrencyTrackingController::OnAssetSpend(GameEnum::AssetType asset, int amount, std::string source,
                                              std::string type) {
    Forward("spend_asset", "ASSET SPEND:", asset, amount, source, type);
}

// The source is left unnamed because only the booster's name is logged.
void CurrencyTrackingController::OnBoosterEarn(GameEnum::BoosterType booster, std::string) {
    Log::Info("CurrencyTrackingController: OnBoosterEarn called for {}", EnumName(booster));
}

void CurrencyTrackingController::OnBoosterUse(GameEnum::BoosterType booster, std::string) {
    Log::Info("CurrencyTrackingController: OnBoosterUse called for {}", EnumName(booster));
}

// The common end of earning and spending. The amount is passed on unchanged, so the event name
// alone tells the direction.
void CurrencyTrackingController::Forward(std::string_view event, std::string_view title, GameEnum::AssetType asset,
                                         int amount, const std::string& source, const std::string& type) {
    // Read once, so the log summary and the event show the same level.
    const int level = UserData::CurrentLevel();
    // The switch covers only this summary; the event below is sent either way.
    if (debugLogs)
        Logger::Log(fmt::format("{}\nlevel: {}\nasset: {}\namount: {}\nsource: {}\ntype: {}", title, level,
                                EnumName(asset), amount, source, type),
                    LogPrefix::Yandex);
    // The integers are widened to the 64-bit kind the parameters hold; SendAdjustEvent then turns
    // them into text and adds the event name and test group.
    RevenueEventsManager::SendAdjustEvent(event, {{"level", int64_t(level)},
                                                  {"asset", std::string(EnumName(asset))},
                                                  {"amount", int64_t(amount)},
                                                  {"source", source},
                                                  {"type", type}});
}

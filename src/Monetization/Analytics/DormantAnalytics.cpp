/*
 * Builds two-step paths from level and advert numbers, turns them into nested JSON and sends them
 * under the name of the event type. The level and watch-count writers only choose the type and the
 * path; the reporting method does the rest. The rewarded-view hook is separate and updates a count
 * in UserInfo.
 */
#include "Monetization/Analytics/DormantAnalytics.h"

#include <fmt/core.h>

#include "Monetization/Analytics/UserInfo.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Services/AnalyticsServices.h"

// The path {"level_3", "Start"} becomes {"level_3":"Start"}: each part but the last opens an
// object, and size minus one braces close them. A single part yields a bare quoted string. Parts
// are inserted as they are, so they must hold no quotes or backslashes.
std::string AppmetricaAnalytics::PathJson(const std::vector<std::string>& path) {
    // Must come first: back() needs an element, and size() - 1 would wrap around on an empty path.
    if (path.empty()) return {};
    std::string json;
    for (size_t i = 0; i + 1 < path.size(); ++i) json += fmt::format("{{\"{}\":", path[i]);
    json += fmt::format("\"{}\"", path.back());
    json.append(path.size() - 1, '}');
    return json;
}

void AppmetricaAnalytics::ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& path) {
    if (path.empty()) return;
    AppMetricaService::ReportEvent(EnumName(type), PathJson(path));
}

void AppMetricaAnalyticsManager::LogLevelStart(int level) {
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {fmt::format("level_{}", level), "Start"});
}
void AppMetricaAnalyticsManager::LogLevelFail(int level) {
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {fmt::format("level_{}", level), "Fail"});
}
void AppMetricaAnalyticsManager::LogLevelComplete(int level) {
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {fmt::format("level_{}", level), "Complete"});
}
void AppMetricaAnalyticsManager::LogLevelCompleteContinue(int level) {
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData,
                                           {fmt::format("level_{}", level), "CompleteContinue"});
}
// The count is part of the value, so 5 views send {"Ads":"inter_watched_5"}.
void AppMetricaAnalyticsManager::LogInterWatched(int count) {
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::Extras, {"Ads", fmt::format("inter_watched_{}", count)});
}
void AppMetricaAnalyticsManager::LogRewardedWatched(int count) {
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::Extras, {"Ads", fmt::format("rewarded_watched_{}", count)});
}

void UserInfoManager::OnRewardedVideoShown(std::string_view, bool result) {
    if (result) UserInfo::SetWatchedRewardedCount(UserInfo::WatchedRewardedCount() + 1);
}

/*
 * Turns each advert report into one call to the analytics or revenue code, chosen by the report's
 * kind. Callers fill an AdsReport with just the fields its kind needs and pass it to Send, which
 * logs it if logging is on, forwards it through ToAnalytics and finally offers it to the optional
 * sink. CrashLog is a shortcut that builds such a report from two pieces of text.
 */
#include "Monetization/Ads/AdsReports.h"

#include <fmt/core.h>

#include <cmath>

#include "Monetization/Ads/AdConstants.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Monetization/Analytics/AnalyticsSinks.h"
#include "Monetization/Analytics/RevenueEventsManager.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"
#include "Platform/Services/MediationRevenue.h"

namespace {

// The mediation network's own names of its formats, as its paid impressions carry them.
std::string MediationFormat(AdFormat format) {
    // The switch has no default, so a compiler can warn when a new format is not handled; a value
    // outside the list gets the empty string below.
    switch (format) {
        case AdFormat::Banner: return "BANNER";
        case AdFormat::MREC: return "MREC";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::AppOpen: return "APPOPEN";
    }
    return "";
}

// The kind decides how the other fields are read: `text` is a placement for the shown kinds and
// for MaxRevenue, but the whole event name for CrashLog. Fields that a kind does not use are
// ignored.
void ToAnalytics(const AdsReport& report) {
    const AdNetwork network = report.network;
    switch (report.kind) {
        case AdsReportKind::InterstitialTried: AnalyticsManager::LogInterstitialTriedEvent(network); break;
        case AdsReportKind::InterstitialSuccess: AnalyticsManager::LogInterstitialSuccessEvent(network); break;
        case AdsReportKind::InterstitialFailed: AnalyticsManager::LogInterstitialFailedEvent(network); break;
        case AdsReportKind::InterstitialShown: AnalyticsManager::LogInterstitialShownEvent(report.text, network); break;
        case AdsReportKind::InterVideoDisplayFailed: AnalyticsManager::LogInterVideoDisplayFailedEvent(network); break;
        case AdsReportKind::RewardedVideoTried: AnalyticsManager::LogRewardedVideoTriedEvent(network); break;
        case AdsReportKind::RewardedVideoSuccess: AnalyticsManager::LogRewardedVideoSuccessEvent(network); break;
        case AdsReportKind::RewardedVideoFailed: AnalyticsManager::LogRewardedVideoFailedEvent(network); break;
        case AdsReportKind::RewardedVideoShown:
            AnalyticsManager::LogRewardedVideoShownEvent(report.text, network);
            break;
        case AdsReportKind::RewardedVideoDisplayFailed:
            AnalyticsManager::LogRewardedVideoDisplayFailedEvent(network);
            break;
        case AdsReportKind::BannerTried: AnalyticsManager::LogBannerTriedEvent(network); break;
        case AdsReportKind::BannerLoadSuccess: GAManager::LogBannerLoadSuccessEvent(network); break;
        case AdsReportKind::BannerShown: GAManager::LogBannerShownEvent(network); break;
        case AdsReportKind::CrashLog: FirebaseAnalyticsManager::LogStringEvent(report.text); break;
        // A revenue of 0.0025 becomes 2500. Rounding rather than truncating matters because the
        // floating-point product can land just under the whole number, and a plain cast would then
        // lose one micro.
        case AdsReportKind::AdmobRevenue:
            // The network pays in micros.
            RevenueEventsManager::ReportRevenue_Admob({int64_t(std::llround(report.revenue * 1e6)), "USD"},
                                                      report.impression);
            break;
        // Here the revenue is passed on unscaled, unlike the case above, and the impression's
        // format is translated to the mediation network's own spelling.
        case AdsReportKind::MaxRevenue:
            MediationRevenue::Report(report.impression.AdUnit, {.revenue = report.revenue,
                                                                .networkName = "mediation",
                                                                .adUnitIdentifier = report.impression.AdUnit,
                                                                .adFormat = MediationFormat(report.impression.Format),
                                                                .placement = report.text});
            break;
        case AdsReportKind::SessionEnd: AnalyticsManager::LogSessionEndEvent(); break;
    }
}

}  // namespace

void AdsReports::Send(AdsReport report) {
    if (AdConstants::UseLogs)
        Log::Info("Advert report {} {} {}", EnumName(report.kind), EnumName(report.network), report.text);
    ToAnalytics(report);
    // The sink is copied before the call, so a listener may replace or clear it while running
    // without destroying the function being executed. An empty sink is skipped.
    if (auto handler = sink) handler(report);
}

void AdsReports::CrashLog(std::string_view name, std::string_view what) {
    // The two parts are joined with no separator, so `name` must bring its own: "crashlog:
    // show_rewarded_" and "timeout" give "crashlog: show_rewarded_timeout".
    Send({.kind = AdsReportKind::CrashLog, .text = fmt::format("{}{}", name, what)});
}

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "Monetization/Ads/AdFormat.h"
#include "Monetization/Ads/AdNetwork.h"

/// What the adverts report to the analytics: one kind per report the analytics takes from them.
enum class AdsReportKind : int32_t {
    InterstitialTried,           // a network was asked: network
    InterstitialSuccess,         // a network had one and shows it: network
    InterstitialFailed,          // a network had none: network
    InterstitialShown,           // one was watched: placement, network
    InterVideoDisplayFailed,     // a loaded one could not be shown: network
    RewardedVideoTried,          // as for interstitials
    RewardedVideoSuccess,        //
    RewardedVideoFailed,         //
    RewardedVideoShown,          // one was watched to its reward: placement, network
    RewardedVideoDisplayFailed,  //
    BannerTried,                 // network
    BannerLoadSuccess,           // network
    BannerShown,                 // network
    CrashLog,                    // an advert call threw: text is the event's whole name
    AdmobRevenue,                // a paid event of the network that serves every device: revenue, impression
    MaxRevenue,                  // a paid event of the mediation network: revenue, impression, placement
    SessionEnd,                  // the app quits
};

inline constexpr std::array<std::string_view, 17> kAdsReportKindNames{"InterstitialTried",
                                                                      "InterstitialSuccess",
                                                                      "InterstitialFailed",
                                                                      "InterstitialShown",
                                                                      "InterVideoDisplayFailed",
                                                                      "RewardedVideoTried",
                                                                      "RewardedVideoSuccess",
                                                                      "RewardedVideoFailed",
                                                                      "RewardedVideoShown",
                                                                      "RewardedVideoDisplayFailed",
                                                                      "BannerTried",
                                                                      "BannerLoadSuccess",
                                                                      "BannerShown",
                                                                      "CrashLog",
                                                                      "AdmobRevenue",
                                                                      "MaxRevenue",
                                                                      "SessionEnd"};
constexpr std::span<const std::string_view> EnumNames(AdsReportKind) { return kAdsReportKindNames; }

/// One report of the adverts.
struct AdsReport {
    AdsReportKind kind = AdsReportKind::InterstitialTried;
    AdNetwork network = AdNetwork::MaxAdNetwork;
    /// The placement, or for a crash log the event's name.
    std::string text;
    double revenue = 0;
    AdImpressionData impression;
};

/// Where the adverts send their reports: each goes on to the analytics operation or revenue report of its kind.
/// Tests may listen to them too.
class AdsReports {
public:
    static inline std::function<void(const AdsReport&)> sink;

    /// Sends one report to the analytics, then to the sink when one listens.
    static void Send(AdsReport report);
    /// Reports that an advert call threw: the event `name` (such as "crashlog: show_rewarded_") + the exception's text.
    static void CrashLog(std::string_view name, std::string_view what);
};

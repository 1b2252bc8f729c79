#pragma once

#include <string>
#include <string_view>

#include "Monetization/Ads/AdFormat.h"
#include "Platform/Services/AnalyticsParameters.h"
#include "Platform/Services/MediationRevenue.h"

/// What one paid event of the always-started network earned: micros of the currency.
struct AdValue {
    int64_t Value = 0;
    std::string CurrencyCode = "USD";
};

/// Reports what every advert impression earned to the attribution and analytics services, and carries the game's
/// own game-data events to the attribution service. Revenue is added up across runs until it passes the remote
/// threshold, when one accumulated-revenue event goes out and the sum starts again.
class RevenueEventsManager {
public:
    // The attribution service's tokens: settings of the deployment (assets/Services/service_ids.json), with these
    // placeholder values until a real deployment sets them.
    static inline std::string firebaseEventAndroid = "ad_impression";
    static inline std::string firebaseEventIos = "paid_ad_impression";
    static inline std::string adjustAdRevAndroid = "abc123";
    static inline std::string adjustGameDataAndroid = "def456";
    static inline std::string adjustAdRevIos = "ghi789";
    static inline std::string adjustGameDataIos = "jkl012";

    /// The sum read back from the preferences, and that sum with the current impression (US dollars).
    static inline double custom_revenue = 0;
    static inline double currentAccumulatedRevenue = 0;

    static const std::string& FirebaseRevenueEvent() { return firebaseEventAndroid; }
    static const std::string& AdjustAdRevenueEvent() { return adjustAdRevAndroid; }
    static const std::string& AdjustGameDataEvent() { return adjustGameDataAndroid; }

    /// Listens to the mediation network's paid impressions (once, when the analytics starts).
    static void Initialize();
    /// One paid impression of the mediation network.
    static void OnAdRevenuePaidEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    /// One paid impression of the always-started network.
    static void ReportRevenue_Admob(const AdValue& adValue, const AdImpressionData& data);
    /// A named game-data event with its parameters, for the attribution service.
    static void SendAdjustEvent(std::string_view name, const AnalyticsParameters& parameters = {});
    /// Adds one impression's revenue to the stored sum, and reports the sum once it reaches the threshold.
    static void CheckTaichiEvent(double revenue);

    /// Reads the tokens from the deployment's settings; the placeholders stay when it gives none.
    static void LoadSettings();
};

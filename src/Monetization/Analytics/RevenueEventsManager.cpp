/*
 * Turns each paid advert impression into reports for several analytics and attribution services
 * and keeps a running revenue sum. Initialize loads the tokens and then subscribes
 * OnAdRevenuePaidEvent, while the other network's impressions come in through ReportRevenue_Admob.
 * Both build their own parameters, pass the game-data copy through SendAdjustEvent and finish in
 * ReportRevenueToken, which leads to CheckTaichiEvent. The tokens and the two sums are static
 * state shared by these methods, but the lasting copy of the sum is the text in GlobalPrefs.
 */
#include "Monetization/Analytics/RevenueEventsManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/Utility/InvariantText.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"
#include "Platform/Services/AnalyticsServices.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Utility/GlobalPrefs.h"

namespace {

// Mirrors the settings file: a field that is not filled stays empty, which LoadSettings takes as
// "keep the present token".
struct ServiceIds {
    std::string adjustAdRevenueToken, adjustGameDataToken, adjustAdRevenueTokenIos, adjustGameDataTokenIos;
    NAMED_FIELDS(ServiceIds, adjustAdRevenueToken, adjustGameDataToken, adjustAdRevenueTokenIos, adjustGameDataTokenIos)
};

// The unsigned char parameter matters here and in Upper: std::tolower and std::toupper are
// undefined for a negative char.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return upper;
}

// The device's own number format: the game runs in the C locale, whose decimal point is a point too.
std::string CultureText(double value) { return fmt::format("{}", value); }

// Flattens any kind of parameter value to text, since SendAdjustEvent passes its callback
// parameters on as strings.
std::string ValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Chosen at compile time, because std::to_string does not accept a string. Doubles go
            // through CultureText because std::to_string would cut them to six decimals:
            // 0.00012345 would become 0.000123, a visible loss on a single impression.
            if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, double>)
                return CultureText(v);
            else
                return std::to_string(v);
        },
        value);
}

// The ad-revenue token's event, then the running sum.
void ReportRevenueToken(double revenue) {
    // An empty token skips the running sum as well as the event.
    if (RevenueEventsManager::adjustAdRevAndroid.empty()) return;
    AdjustService::TrackEvent(RevenueEventsManager::adjustAdRevAndroid, {{"ad_revenue_event", CultureText(revenue)}});
    RevenueEventsManager::CheckTaichiEvent(revenue);
}

}  // namespace

// Each token is replaced on its own, so a file that gives only one of them leaves the other three
// as they were. An invalid document or a failed read changes nothing, and the document's faults
// are logged in either case.
void RevenueEventsManager::LoadSettings() {
    ServiceIds ids;
    const DataDocument document = DataDocument::LoadAsset("Services/service_ids.json");
    for (const auto& fault : document.Faults()) Log::Error("{}", fault);
    if (!document.IsValid() || !ReadData(document.Root(), ids)) return;
    if (!ids.adjustAdRevenueToken.empty()) adjustAdRevAndroid = ids.adjustAdRevenueToken;
    if (!ids.adjustGameDataToken.empty()) adjustGameDataAndroid = ids.adjustGameDataToken;
    if (!ids.adjustAdRevenueTokenIos.empty()) adjustAdRevIos = ids.adjustAdRevenueTokenIos;
    if (!ids.adjustGameDataTokenIos.empty()) adjustGameDataIos = ids.adjustGameDataTokenIos;
}

// The tokens are loaded before subscribing, so the first paid impression is already reported under
// the deployment's tokens.
void RevenueEventsManager::Initialize() {
    LoadSettings();
    MediationRevenue::Subscribe(&RevenueEventsManager::OnAdRevenuePaidEvent);
}

// The revenue is used as it comes, with no conversion from micros, unlike in ReportRevenue_Admob.
// Firebase receives it as a number, whereas the game-data event carries it as invariant text.
void RevenueEventsManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const MaxAdInfo& adInfo) {
    const double revenue = adInfo.revenue;
    FirebaseService::LogEvent(firebaseEventAndroid, {{"ad_platform", "AppLovin"},
                                                     {"ad_source", adInfo.networkName},
                                                     {"ad_unit_name", adInfo.adUnitIdentifier},
                                                     {"ad_format", adInfo.adFormat},
                                                     {"value", revenue},
                                                     {"currency", "USD"}});
    SendAdjustEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                      {"ad_source", adInfo.networkName},
                                      {"ad_unit_name", adInfo.adUnitIdentifier},
                                      {"ad_format", adInfo.adFormat},
                                      {"ad_revenue", InvariantText::FromDouble(revenue)},
                                      {"currency", "USD"},
                                      {"ad_placement", adInfo.placement},
                                      {"level", int64_t(UserData::CurrentLevel())}});
    Log::Info(">>[FB] LogMaxAdImpression: {}", revenue);
    FacebookService::LogAppEvent("AdImpression", float(revenue), {{"fb_currency", "USD"}});
    AdjustService::TrackAdRevenue("applovin_max_sdk", revenue, "USD", adInfo.networkName, adUnitId);
    ReportRevenueToken(revenue);
}

// The value arrives in micros, so 1500000 is reported as 1.5. Firebase gets the format name as it
// is spelled, behind "Admob_"; the shared map further down gets the normalised form.
void RevenueEventsManager::ReportRevenue_Admob(const AdValue& adValue, const AdImpressionData& data) {
    // Single precision on purpose: the reports keep the digits the network's own conversion keeps.
    const double revenue = double(float(adValue.Value) / 1000000.f);
    const std::string formatName(EnumName(data.Format));
    FirebaseService::LogEvent(firebaseEventAndroid, {{"ad_platform", "Admob"},
                                                     {"ad_source", "Simple Admob"},
                                                     {"ad_unit_name", data.AdUnit},
                                                     {"ad_format", "Admob_" + formatName},
                                                     {"value", revenue},
                                                     {"currency", adValue.CurrencyCode}});
    // The lower-case copy serves only for matching, so the tests below do not depend on how the
    // enum name is capitalised.
    const std::string lower = Lower(formatName);
    // A banner is always reported under its own name; other formats take the placement held in
    // GlobalPrefs at this moment.
    const std::string placement = lower.find("banner") != std::string::npos ? "banner" : GlobalPrefs::AdPlacement();
    // A name containing "inter" is reported as INTERSTITIAL, and another name is simply put in
    // upper case, so "Banner" would give BANNER.
    const std::string format = lower.find("inter") != std::string::npos ? "INTERSTITIAL" : Upper(formatName);
    // Built once and given to both AppMetrica and the game-data event, so the two carry identical
    // fields.
    const AnalyticsParameters map{{"ad_platform", "Admob"},
                                  {"ad_source", "Simple Admob"},
                                  {"ad_unit_name", data.AdUnit},
                                  {"ad_format", format},
                                  {"ad_revenue", InvariantText::FromDouble(revenue)},
                                  {"currency", adValue.CurrencyCode},
                                  {"ad_placement", placement},
                                  {"level", int64_t(UserData::CurrentLevel())}};
    AppMetricaService::ReportEvent("ad_impression", map);
    FacebookService::LogAppEvent("AdImpression", float(revenue), {{"fb_currency", "USD"}});
    SendAdjustEvent("ad_impression", map);
    AdjustService::TrackAdRevenue("admob_sdk", revenue, "USD");
    ReportRevenueToken(revenue);
}

// Puts the event's name first, then the caller's parameters in their order, then the test group.
// The name has to travel as a parameter because every game-data event shares one token. Entries
// are appended without merging, so a key given twice is sent twice.
void RevenueEventsManager::SendAdjustEvent(std::string_view name, const AnalyticsParameters& parameters) {
    AnalyticsParameters callback{{"adjust_event_name", std::string(name)}};
    for (const auto& [key, value] : parameters) callback.emplace_back(key, ValueText(value));
    callback.emplace_back("ab_test_group_name", RemoteConfig::ab_test_group);
    AdjustService::TrackEvent(adjustGameDataAndroid, callback);
}

// With a threshold of 0.01 and 0.007 stored, an impression of 0.002 stores 0.009 and sends
// nothing, while one of 0.004 sends 0.011 and stores 0. The whole sum is sent, so the excess over
// the threshold is not carried forward.
void RevenueEventsManager::CheckTaichiEvent(double revenue) {
    // Read afresh from the preferences each time, which is how the sum survives a restart. Text
    // that is not a number counts as 0.
    custom_revenue = InvariantText::ToDouble(GlobalPrefs::TaichiEventValue()).value_or(0);
    currentAccumulatedRevenue = custom_revenue + revenue;
    if (currentAccumulatedRevenue >= RemoteConfig::taichiEventValue) {
        FirebaseService::LogEvent("custom_ad_impression",
                                  {{std::string(FirebaseService::kParameterValue), currentAccumulatedRevenue},
                                   {std::string(FirebaseService::kParameterCurrency), "USD"}});
        GlobalPrefs::SetTaichiEventValue("0");
    } else {
        GlobalPrefs::SetTaichiEventValue(InvariantText::FromDouble(currentAccumulatedRevenue));
    }
}

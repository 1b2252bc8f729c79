/*
 * Stands in for several analytics services by writing their calls to the journal. The functions
 * turn their arguments into named parameters and pass them to AnalyticsJournal::Write under their
 * service's key. Only two services keep state, an initialized flag each: one is set at once, the
 * other by a delayed answer, and app events of the latter are dropped until then.
 */
#include "Platform/Services/AnalyticsServices.h"

#include <array>

#include "Platform/Core/Handle.h"
#include "Platform/Services/AnalyticsJournal.h"
#include "Platform/Services/StandIns.h"

namespace {

// Read from the section "analytics" at each Init; the default applies when the settings give no
// value.
struct AnalyticsStandIn {
    /// Seconds the social network's SDK takes to start; negative: it never does.
    float facebookInitSeconds = 0.2f;
    NAMED_FIELDS(AnalyticsStandIn, facebookInitSeconds)
};

struct State {
    bool facebookInitialized = false;
    bool byteBrewInitialized = false;
    Tracked owner;  // of the stand-ins' late answers
};

// Created on first use, so it does not depend on the order in which other statics are initialised.
State& Shared() {
    static State state;
    return state;
}

// The array's size is part of the type, so the bound always fits the table. A value of 3 with
// three names gives "?", and so does a negative one, which becomes a huge index.
template <class E, size_t N>
std::string NameOf(E value, const std::array<const char*, N>& names) {
    const auto index = size_t(value);
    return index < N ? names[index] : "?";
}

// These tables are indexed by enum value, so each must keep the order of its enum; a swapped entry
// would journal a wrong name without any error. The two progression tables spell their states
// differently and cannot be shared.
const std::array<const char*, 3> kGaProgression{"Start", "Complete", "Fail"};
const std::array<const char*, 4> kGaAction{"Request", "Loaded", "Show", "FailedShow"};
const std::array<const char*, 3> kGaType{"RewardedVideo", "Interstitial", "Banner"};
const std::array<const char*, 3> kBbProgression{"Started", "Completed", "Failed"};
const std::array<const char*, 2> kBbAdType{"Interstitial", "Reward"};

}  // namespace

namespace GameAnalyticsService {
// Keeps no flag: events are journalled whether or not this was called.
void Initialize() { AnalyticsJournal::Write("gameanalytics", "initialize"); }
// The event is always "design" and the given name goes into a parameter, unlike CustomEvent below,
// where the name is the event itself.
void DesignEvent(std::string_view name) {
    AnalyticsJournal::Write("gameanalytics", "design", {{"name", std::string(name)}});
}
void ProgressionEvent(Progression status, std::string_view part) {
    AnalyticsJournal::Write("gameanalytics", "progression",
                            {{"status", NameOf(status, kGaProgression)}, {"part1", std::string(part)}});
}
// Writes the same event as the shorter overload, with two more parameters. The score is widened
// because AnalyticsValue holds whole numbers as int64_t.
void ProgressionEvent(Progression status, std::string_view part1, std::string_view part2, int score) {
    AnalyticsJournal::Write("gameanalytics", "progression",
                            {{"status", NameOf(status, kGaProgression)},
                             {"part1", std::string(part1)},
                             {"part2", std::string(part2)},
                             {"score", int64_t(score)}});
}
void AdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) {
    AnalyticsJournal::Write("gameanalytics", "ad",
                            {{"action", NameOf(action, kGaAction)},
                             {"type", NameOf(type, kGaType)},
                             {"sdk", std::string(sdkName)},
                             {"placement", std::string(placement)}});
}
void SubscribeToImpressions() { AnalyticsJournal::Write("gameanalytics", "subscribe_impressions"); }
}  // namespace GameAnalyticsService

namespace ByteBrewService {
void Initialize() {
    // Set at once, with no delayed answer, so IsInitialized is true as soon as this returns.
    Shared().byteBrewInitialized = true;
    AnalyticsJournal::Write("bytebrew", "initialize");
}
bool IsInitialized() { return Shared().byteBrewInitialized; }
// Without parameters the line still holds an empty "parameters" object.
void CustomEvent(std::string_view name) { AnalyticsJournal::Write("bytebrew", name); }
void CustomEvent(std::string_view name, const AnalyticsParameters& parameters) {
    AnalyticsJournal::Write("bytebrew", name, parameters);
}
void ProgressionEvent(Progression status, std::string_view environment, std::string_view stage) {
    AnalyticsJournal::Write("bytebrew", "progression",
                            {{"status", NameOf(status, kBbProgression)},
                             {"environment", std::string(environment)},
                             {"stage", std::string(stage)}});
}
void TrackAdEvent(AdType type, std::string_view location, std::string_view adId) {
    AnalyticsJournal::Write(
        "bytebrew", "ad",
        {{"type", NameOf(type, kBbAdType)}, {"location", std::string(location)}, {"id", std::string(adId)}});
}
// The overloads keep the value's type: 7 is journalled as the number 7, and "7" as a text.
void SetUserAttribute(std::string_view key, int value) {
    AnalyticsJournal::Write("bytebrew", "user_attribute", {{"key", std::string(key)}, {"value", int64_t(value)}});
}
void SetUserAttribute(std::string_view key, std::string_view value) {
    AnalyticsJournal::Write("bytebrew", "user_attribute", {{"key", std::string(key)}, {"value", std::string(value)}});
}
}  // namespace ByteBrewService

namespace FirebaseService {
void LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    AnalyticsJournal::Write("firebase", name, parameters);
}
void SetUserProperty(std::string_view name, std::string_view value) {
    AnalyticsJournal::Write("firebase", "user_property", {{"name", std::string(name)}, {"value", std::string(value)}});
}
}  // namespace FirebaseService

namespace FacebookService {
bool IsInitialized() { return Shared().facebookInitialized; }
// Returns before anything is initialised; with a negative delay `completed` never runs.
void Init(std::function<void()> completed) {
    AnalyticsStandIn settings;
    StandIns::Read("analytics", settings);
    StandIns::AnswerLater(Shared().owner, settings.facebookInitSeconds, [completed = std::move(completed)] {
        // Set before `completed` runs, so the callback can already log app events, and their lines
        // follow the "initialized" one.
        Shared().facebookInitialized = true;
        AnalyticsJournal::Write("facebook", "initialized");
        if (completed) completed();
    });
}
void ActivateApp() { AnalyticsJournal::Write("facebook", "activate_app"); }
void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AnalyticsParameters& parameters) {
    // Events logged too early are dropped, not queued for later.
    if (!IsInitialized()) return;
    AnalyticsParameters line = parameters;
    // Goes first when present: 2.5 with a parameter "level" gives valueToSum, then level. Widening
    // from float shows in the journal, where 0.1f appears as 0.10000000149011612.
    if (valueToSum) line.insert(line.begin(), {"valueToSum", double(*valueToSum)});
    AnalyticsJournal::Write("facebook", name, line);
}
}  // namespace FacebookService

namespace AdjustService {
void TrackEvent(std::string_view token, const AnalyticsParameters& callbackParameters) {
    // The token leads, and the callback parameters follow in the caller's order.
    AnalyticsParameters line{{"token", std::string(token)}};
    line.insert(line.end(), callbackParameters.begin(), callbackParameters.end());
    AnalyticsJournal::Write("adjust", "event", line);
}
void TrackAdRevenue(std::string_view source, double revenue, std::string_view currency, std::string_view network,
                    std::string_view adUnit) {
    // The amount is written as given, with its currency beside it; nothing is converted.
    AnalyticsJournal::Write("adjust", "ad_revenue",
                            {{"source", std::string(source)},
                             {"revenue", revenue},
                             {"currency", std::string(currency)},
                             {"network", std::string(network)},
                             {"unit", std::string(adUnit)}});
}
}  // namespace AdjustService

namespace AppMetricaService {
void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
    AnalyticsJournal::Write("appmetrica", name, parameters);
}
// The JSON is stored as a text and not parsed, so {"a":1} appears with its quotes escaped, and
// malformed input cannot break the journal line.
void ReportEvent(std::string_view name, std::string_view json) {
    AnalyticsJournal::Write("appmetrica", name, {{"json", std::string(json)}});
}
}  // namespace AppMetricaService

// Clears only the flags and leaves the journal as it is. App events are dropped again until an
// Init is answered.
void ResetAnalyticsServices() { Shared().facebookInitialized = Shared().byteBrewInitialized = false; }

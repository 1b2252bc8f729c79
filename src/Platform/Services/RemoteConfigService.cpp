/*
 * Moves values through three maps: a fetch fills `fetched`, activation copies that to `active`,
 * and reads look in `active` before `defaults`. The asynchronous steps take their settings when
 * called and leave the rest to StandIns::AnswerLater, so shared state changes only when an answer
 * runs, and not at all if the caller is gone by then. A step that depends on another must
 * therefore wait for its callback.
 */
#include "Platform/Services/RemoteConfigService.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"
#include "Platform/Services/StandIns.h"

namespace {

constexpr std::string_view kValuesFile = "Services/remote_config.json";
/// How long a refused fetch keeps the service refusing.
constexpr double kThrottleSeconds = 3600;

struct RemoteConfigStandIn {
    DependencyStatus dependencies = DependencyStatus::Available;
    /// How long each step but the fetch takes to answer.
    float answerSeconds = 0.1f;
    /// Never accepts the defaults.
    bool silent = false;
    /// How long a fetch takes; negative: it never ends by itself.
    float fetchSeconds = 0.3f;
    LastFetchStatus fetch = LastFetchStatus::Success;
    FetchFailureReason failureReason = FetchFailureReason::Error;
    NAMED_FIELDS(RemoteConfigStandIn, dependencies, answerSeconds, silent, fetchSeconds, fetch, failureReason)
};

using Values = std::map<std::string, std::string, std::less<>>;

// `fetched` is kept apart from `active` so that a fetch alone changes nothing a reader sees. A
// failed fetch leaves all three maps as they were and alters only `info`.
struct ServiceState {
    Values defaults, fetched, active;
    int64_t fetchTimeoutMs = 60'000;
    FetchInfo info;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// Called anew for each step, so settings dropped by StandIns::Reload take effect from the next
// step on; a fetch under way keeps the copy it captured.
RemoteConfigStandIn Settings() {
    RemoteConfigStandIn settings;
    StandIns::Read("remoteConfig", settings);
    return settings;
}

/// The service's copy of the player's values: every scalar of the file's flat object, as text. Faults name the file
/// and the key, and leave that key out; a file that cannot be read gives nothing.
std::optional<Values> ServedValues() {
    const auto text = Assets::ReadText(kValuesFile);
    if (!text) {
        Log::Error("{}: missing", kValuesFile);
        return std::nullopt;
    }
    // With exceptions turned off, malformed text yields a discarded value. That is not an object,
    // so it leaves by the same exit as a top-level array.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Error("{}: not a JSON object of key and value", kValuesFile);
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : json.items()) {
        // Text is stored without its JSON quotes, while numbers and booleans keep their JSON
        // spelling, so the text "5" and the number 5 both become 5. Null, arrays and nested
        // objects are logged and skipped.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_boolean() || value.is_number())
            values[key] = value.dump();
        else
            Log::Error("{}: \"{}\" holds {}, not a text, number or true/false; left out", kValuesFile, key,
                       value.type_name());
    }
    return values;
}

/// Ends a fetch as the settings say, or as a failure when the file cannot be served.
void EndFetch(const RemoteConfigStandIn& settings, bool timedOut, const std::function<void(FetchTaskEnd)>& done) {
    auto& state = State();
    LastFetchStatus status = timedOut ? LastFetchStatus::Failure : settings.fetch;
    FetchFailureReason reason = timedOut ? FetchFailureReason::Error : settings.failureReason;
    std::optional<Values> served;
    // The file is read only when the fetch is to succeed. If status is still Success after this,
    // `served` holds a value, which the dereference below relies on.
    if (status == LastFetchStatus::Success && !(served = ServedValues())) {
        status = LastFetchStatus::Failure;
        reason = FetchFailureReason::Error;
    }
    state.info.status = status;
    state.info.failureReason = reason;
    if (status == LastFetchStatus::Success) {
        state.fetched = std::move(*served);
        state.info.fetchTime = Time::Wall();
    } else if (reason == FetchFailureReason::Throttled) {
        state.info.throttledEndTime = Time::Wall().AddSeconds(kThrottleSeconds);
    }
    // The record is complete before the callback runs, so the callback may call Info. Only Failure
    // faults the task: a Pending status also ends as Completed, and only Info tells it from a
    // success.
    done(status == LastFetchStatus::Failure ? FetchTaskEnd::Faulted : FetchTaskEnd::Completed);
}

}  // namespace

void RemoteConfigService::CheckAndFixDependencies(const Tracked& caller, std::function<void(DependencyStatus)> done) {
    const auto settings = Settings();
    StandIns::AnswerLater(caller, settings.answerSeconds,
                          [done = std::move(done), status = settings.dependencies] { done(status); });
}

void RemoteConfigService::SetDefaults(const Tracked& caller, std::map<std::string, std::string> defaults,
                                      std::function<void()> done) {
    const auto settings = Settings();
    // The callback is dropped without being run, so a caller that waits for it needs a time limit
    // of its own.
    if (settings.silent) return;
    StandIns::AnswerLater(caller, settings.answerSeconds, [defaults = std::move(defaults), done = std::move(done)] {
        // The whole map is replaced, not merged: a key from an earlier call that is absent now is
        // lost. It is rebuilt from a range because Values has another comparator and is thus a
        // different type.
        State().defaults = Values(defaults.begin(), defaults.end());
        done();
    });
}

void RemoteConfigService::SetConfigSettings(const Tracked& caller, int64_t fetchTimeoutMs, int64_t,
                                            std::function<void()> done) {
    StandIns::AnswerLater(caller, Settings().answerSeconds, [fetchTimeoutMs, done = std::move(done)] {
        State().fetchTimeoutMs = fetchTimeoutMs;
        done();
    });
}

void RemoteConfigService::Fetch(const Tracked& caller, std::function<void(FetchTaskEnd)> done) {
    const auto settings = Settings();
    const float timeout = float(State().fetchTimeoutMs) / 1000.f;
    // The time-out in force when the fetch starts decides: at 60000 ms, a fetchSeconds of 90 fails
    // after 60 seconds and one of 0.3 ends after 0.3. Negative values must be caught here, since
    // AnswerLater would never answer them.
    const bool timesOut = settings.fetchSeconds < 0 || settings.fetchSeconds > timeout;
    StandIns::AnswerLater(caller, timesOut ? timeout : settings.fetchSeconds,
                          [settings, timesOut, done = std::move(done)] { EndFetch(settings, timesOut, done); });
}

FetchInfo RemoteConfigService::Info() { return State().info; }

void RemoteConfigService::Activate(const Tracked& caller, std::function<void(bool)> done) {
    StandIns::AnswerLater(caller, Settings().answerSeconds, [done = std::move(done)] {
        auto& state = State();
        // Compared before the copy, as the maps are equal afterwards. A second activation without
        // a new fetch in between answers false.
        const bool changed = state.active != state.fetched;
        state.active = state.fetched;
        done(changed);
    });
}

std::string RemoteConfigService::GetString(std::string_view key) {
    const auto& state = State();
    // A key present in `active` wins even when its text is empty; the default serves only keys
    // that are absent there.
    if (auto found = state.active.find(key); found != state.active.end()) return found->second;
    if (auto found = state.defaults.find(key); found != state.defaults.end()) return found->second;
    return {};
}

int64_t RemoteConfigService::GetLong(std::string_view key) {
    const std::string text = GetString(key);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text and fit 64 bits: "42" and "-7" are read, while "4.5",
    // "42 ", "+42", "true" and an empty text give 0. A result of 0 alone does not show that the
    // key exists.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::vector<std::string> RemoteConfigService::Keys() {
    const auto& state = State();
    std::vector<std::string> keys;
    for (const auto& [key, value] : state.active) keys.push_back(key);
    // Defaults hidden by an active value are skipped, so no key is listed twice.
    for (const auto& [key, value] : state.defaults)
        if (!state.active.contains(key)) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Answers already scheduled are not cancelled; one that runs later writes into the fresh state.
void RemoteConfigService::Reset() { State() = {}; }

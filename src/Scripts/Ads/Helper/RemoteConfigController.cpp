/*
 * Reads configuration values as text from one of two sources, the remote service or the in-memory
 * `playfabConfig`, and turns them into the type asked for, with the caller's default when there is
 * no usable value. Two separate paths fetch from the service. The component's own runs on waking:
 * dependency check, fetch, then activation. The static one fetches, activates and then may refresh
 * the set of known keys that gates the service getters. Both continue in callbacks, so nothing is
 * ready when the starting call returns.
 */
#include "Scripts/Ads/Helper/RemoteConfigController.h"

#include <optional>

#include "Kit/Utility/InvariantText.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace {

/// The owner of the service's answers to the static fetch, which has no component to wait on: it lives for the run.
const Tracked& RunOwner() {
    static const Tracked owner;
    return owner;
}

// The key set is checked first, so an unknown key never reaches the service. A known key gives a
// value even when its text is empty, so GetStringConfig then returns the empty text and not the
// default.
std::optional<std::string> Known(std::string_view key) {
    if (!RemoteConfigController::firebaseRemoteKeys.contains(key)) return std::nullopt;
    return RemoteConfigService::GetString(key);
}

// Returns a copy of the stored text, so the result stays valid if the map changes later. An absent
// key gives nullopt, while an empty text counts as a value.
std::optional<std::string> Playfab(std::string_view key) {
    const auto found = RemoteConfigController::playfabConfig.find(key);
    if (found == RemoteConfigController::playfabConfig.end()) return std::nullopt;
    return found->second;
}

// Words are tried before numbers. "1" gives true and "0" false, while "2" gives nullopt, which
// GetBoolConfig turns into its default.
std::optional<bool> ReadBool(std::string_view text) {
    if (auto flag = InvariantText::ToBool(text)) return flag;
    if (auto number = InvariantText::ToInt(text); number && (*number == 0 || *number == 1)) return *number == 1;
    return std::nullopt;
}

}  // namespace

std::string RemoteConfigController::GetStringConfig(std::string_view key, std::string_view defaultValue) {
    return Known(key).value_or(std::string(defaultValue));
}

bool RemoteConfigController::GetBoolConfig(std::string_view key, bool defaultValue) {
    const auto text = Known(key);
    // The default applies at two points: when the key is unknown and when its text cannot be read
    // as a flag.
    return text ? ReadBool(*text).value_or(defaultValue) : defaultValue;
}

float RemoteConfigController::GetFloatConfig(std::string_view key, float defaultValue) {
    const auto text = Known(key);
    return text ? InvariantText::ToFloat(*text).value_or(defaultValue) : defaultValue;
}

int RemoteConfigController::GetIntConfig(std::string_view key, int defaultValue) {
    const auto text = Known(key);
    return text ? InvariantText::ToInt(*text).value_or(defaultValue) : defaultValue;
}

std::string RemoteConfigController::PlayfabStringConfig(std::string_view key, std::string_view defaultVal) {
    return Playfab(key).value_or(std::string(defaultVal));
}

int RemoteConfigController::PlayfabIntConfig(std::string_view key, int defaultVal) {
    const auto text = Playfab(key);
    return text ? InvariantText::ToInt(*text).value_or(defaultVal) : defaultVal;
}

float RemoteConfigController::PlayfabFloatConfig(std::string_view key, float defaultVal) {
    const auto text = Playfab(key);
    return text ? InvariantText::ToFloat(*text).value_or(defaultVal) : defaultVal;
}

bool RemoteConfigController::PlayfabBoolConfig(std::string_view key, bool defaultVal) {
    const auto text = Playfab(key);
    if (!text) return defaultVal;
    const auto number = InvariantText::ToInt(*text);
    // Looser on numbers than GetBoolConfig: 1 is true and any other whole number, such as 0 or 7,
    // is false. The default is left for a text that does not read as a whole number.
    return number ? *number == 1 : defaultVal;
}

void RemoteConfigController::ReloadFirebaseKeys() {
    // Emptied first so that keys the service no longer lists drop out; inserting alone would only
    // ever add to the set.
    firebaseRemoteKeys.clear();
    for (auto& key : RemoteConfigService::Keys()) firebaseRemoteKeys.insert(std::move(key));
}

void RemoteConfigController::FetchAndActivateAsync(FetchTaskEnd fetchTask, FetchInfo info) {
    // Captures copies, because the service's callbacks may run after this function has returned
    // and its parameters are gone.
    const auto done = [fetchTask, info] {
        // This tests the outcome the caller passed in, not that of the fetch started below.
        // `isFetchDone` is set either way, so it means finished, not succeeded.
        if (fetchTask == FetchTaskEnd::Completed) ReloadFirebaseKeys();
        isFetchDone = true;
        Log::Info("Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToIso());
    };
    RemoteConfigService::Fetch(RunOwner(), [done](FetchTaskEnd end) {
        // A fetch that did not complete skips activation but still finishes through `done`.
        if (end != FetchTaskEnd::Completed) return done();
        // `done` waits for activation to answer, so the keys are listed after it; whether
        // activation changed anything is ignored.
        RemoteConfigService::Activate(RunOwner(), [done](bool) { done(); });
    });
}

void RemoteConfigController::RemoteConfigFirebaseInit() {
    if (isInit) return;
    isInit = true;
    InitSuccess = true;
    Log::Info("RemoteConfig configured and ready!");
}

// The text goes in as an argument, not as the format, so braces inside it are printed as they
// stand.
void RemoteConfigController::DebugLog(std::string_view s) { Log::Info("{}", s); }

void RemoteConfigController::OnCreate() {
    if (Instance && Instance != this) {
        Destroy(node());
    } else {
        // The first component to wake becomes the shared one, and only that one is made to outlast
        // scene changes.
        Instance = this;
        SceneManager::Survive(node());
    }
    RemoteConfigService::CheckAndFixDependencies(*this, [this](DependencyStatus status) {
        if (status == DependencyStatus::Available)
            FetchAsync();
        else
            Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
    });
}

void RemoteConfigController::OnDestroy() {
    // Only the registered component clears the pointer. Without the test, a duplicate being
    // destroyed would wipe the reference to the one that was kept.
    if (Instance == this) Instance = nullptr;
}

void RemoteConfigController::FetchAsync() {
    // The service here serves every fetch afresh, which is a minimum fetch interval of zero.
    RemoteConfigService::Fetch(*this, [this](FetchTaskEnd end) { FetchComplete(end); });
}

void RemoteConfigController::FetchComplete(FetchTaskEnd task) {
    // A cancelled fetch never got as far as an answer.
    if (task == FetchTaskEnd::Canceled) {
        Log::Error("Retrieval hasn't finished.");
        return;
    }
    // Past cancellation, the service's recorded status decides the outcome, not `task`.
    const FetchInfo info = RemoteConfigService::Info();
    if (info.status == LastFetchStatus::Success) {
        RemoteConfigService::Activate(*this, [](bool) {});
        return;
    }
    Log::Error("{} was unsuccessful\n{}: {}", "FetchComplete", "LastFetchStatus", EnumName(info.status));
}

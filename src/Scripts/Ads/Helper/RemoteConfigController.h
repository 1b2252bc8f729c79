#pragma once

#include <fmt/core.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "Platform/Core/Data.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Component.h"
#include "Platform/Services/RemoteConfigService.h"

class Button;

/// Names a record type in the messages of the JSON getters: the records say it themselves, as
/// `static constexpr std::string_view kTypeName = "CoreGameConfig";`.
template <class T>
concept NamedJsonRecord = HasNamedFields<T> && requires {
    { T::kTypeName } -> std::convertible_to<std::string_view>;
};

/// The kit's own reading of the remote configuration, beside start-up's (LoadingController): typed getters that fall
/// back on the caller's default, a second source of values that nothing fills, and a component that fetches once
/// when it wakes.
///
/// The getters answer from the service only for the keys in `firebaseRemoteKeys`, and only FetchAndActivateAsync
/// fills that set. Nothing in the game calls it, so every getter gives its default for the whole run, whatever the
/// service holds: the screw puzzle's difficulty multiplier and the older replay popup's interstitial switch among
/// them.
class RemoteConfigController : public Component {
public:
    static inline RemoteConfigController* Instance = nullptr;
    static inline bool isInit = false;
    static inline bool InitSuccess = false;
    /// Values of a second configuration source; nothing fills it.
    static inline std::map<std::string, std::string, std::less<>> playfabConfig;
    /// The keys the getters may read from the service.
    static inline std::set<std::string, std::less<>> firebaseRemoteKeys;
    static inline bool isFetchDone = false;

    /// Set in the editor; nothing uses it.
    Handle<Button> fetchButton;

    // The service's values, for known keys ---------------------------------------------------------------------------
    static std::string GetStringConfig(std::string_view key, std::string_view defaultValue);
    /// "true" or "false" in any case, or 1 or 0; the default for anything else.
    static bool GetBoolConfig(std::string_view key, bool defaultValue);
    /// The text read with a point as the decimal separator; the default when it is not a number.
    static float GetFloatConfig(std::string_view key, float defaultValue);
    static int GetIntConfig(std::string_view key, int defaultValue);
    /// The record held as JSON under a known key with a non-empty text. A text that does not read as the record is
    /// logged as an error naming the type, the key and the fault; then, as for an unknown key or an empty text,
    /// `result` is left empty and the answer is false. `debug` is not used.
    template <NamedJsonRecord T>
    static bool GetJsonConfig(std::string_view key, T& result, bool debug = false);

    // The second source -------------------------------------------------------------------------------------------
    static std::string PlayfabStringConfig(std::string_view key, std::string_view defaultVal);
    static int PlayfabIntConfig(std::string_view key, int defaultVal);
    static float PlayfabFloatConfig(std::string_view key, float defaultVal);
    /// True when the value is the whole number 1.
    static bool PlayfabBoolConfig(std::string_view key, bool defaultVal);
    template <NamedJsonRecord T>
    static bool PlayfabJsonConfig(std::string_view key, T& result);
    template <NamedJsonRecord T>
    static bool GetRocketJsonConfig(std::string_view key, T& result) {
        return PlayfabJsonConfig(key, result);
    }

    /// Does nothing.
    static void OnLoadConfig(std::string_view /*data*/) {}
    /// Makes the known keys exactly those the service holds a value for.
    static void ReloadFirebaseKeys();
    /// Asks the service to fetch and then activate. When that is done: the keys are reloaded if `fetchTask` (how the
    /// caller's own fetch ended) completed without fault, `isFetchDone` is set, and the fetch time of `info` is
    /// logged.
    static void FetchAndActivateAsync(FetchTaskEnd fetchTask, FetchInfo info);
    /// The first call only: sets `isInit` and `InitSuccess`.
    static void RemoteConfigFirebaseInit();
    static void DebugLog(std::string_view s);

    /// The answer to the fetch started on waking: activates after a successful one, logs any other.
    void FetchComplete(FetchTaskEnd task);

protected:
    /// One instance is kept across scene loads; a later one removes itself, though it still asks the service once.
    void OnCreate() override;
    void OnDestroy() override;

private:
    void FetchAsync();
    /// Reads `text` into `result`; false, with the error logged, when it does not read as the record.
    template <NamedJsonRecord T>
    static bool ParseJson(std::string_view key, const std::string& text, T& result);
};

template <NamedJsonRecord T>
bool RemoteConfigController::ParseJson(std::string_view key, const std::string& text, T& result) {
    const DataDocument document = DataDocument::Parse(text, std::string(key));
    T parsed{};
    if (document.IsValid() && !document.Root().IsObject()) document.Root().Fault("expected an object");
    if (document.IsValid() && document.Root().IsObject()) ReadData(document.Root(), parsed);
    if (document.Faults().empty()) {
        result = std::move(parsed);
        return true;
    }
    std::string failure;
    for (const auto& fault : document.Faults()) failure += (failure.empty() ? "" : "; ") + fault;
    Log::Error("GetJsonConfig {} , key {}, exception: {}", T::kTypeName, key, failure);
    result = T{};
    return false;
}

template <NamedJsonRecord T>
bool RemoteConfigController::GetJsonConfig(std::string_view key, T& result, bool) {
    if (!firebaseRemoteKeys.contains(key)) {
        result = T{};
        return false;
    }
    const std::string text = RemoteConfigService::GetString(key);
    if (text.empty()) {
        result = T{};
        return false;
    }
    return ParseJson(key, text, result);
}

template <NamedJsonRecord T>
bool RemoteConfigController::PlayfabJsonConfig(std::string_view key, T& result) {
    const auto found = playfabConfig.find(key);
    if (found == playfabConfig.end() || found->second.empty()) {
        result = T{};
        return false;
    }
    return ParseJson(key, found->second, result);
}

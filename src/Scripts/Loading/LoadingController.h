#pragma once

#include <string_view>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Services/RemoteConfigService.h"

class Image;
class Text;

/// Start-up's remote configuration: fetches the player's tunable values from the service, keeps them in the local
/// mirror so that a start without network uses the last known ones, copies them into RemoteConfig and then raises
/// OnRemoteConfigUpdated. Every road ends in that event, exactly once a run: online or offline, fetched, failed,
/// still pending, or silent past the time-out. An answer that comes after start-up has finished only updates the
/// mirror, for the next start, so the values stay the same for the whole run.
class LoadingController : public Component {
public:
    /// How long the service may take to accept the defaults, in scaled seconds.
    static constexpr float TIME_OUT = 8.0f;
    /// The service's own bound on a fetch, and how old fetched values may be.
    static constexpr int64_t kFetchTimeoutMs = 5000;
    static constexpr int64_t kMinimumFetchIntervalMs = 0;
    /// From the done step to the event, in real seconds.
    static constexpr float kUpdatedEventDelay = 0.25f;
    static constexpr float kProgressTweenSeconds = 0.5f;
    static constexpr std::string_view DEFAULT = "default";
    static constexpr std::string_view LOCAL_DEFAULT = "local_default";

    float timeoutCounter = 0;
    /// The service accepted the defaults, or the time-out fired: the time-out stops.
    bool firebaseInitialized = false;
    /// The done step has run.
    bool allDone = false;
    /// A fetch failed and the mirror was loaded instead.
    bool metaFileSynced = false;
    bool languageFileSynced = false;
    bool fetchFirbaseCompleted = false;
    bool testingRemoteConfigs = false;
    /// A fill for UpdateServerProgress.
    Handle<Image> LoadingBarFill;
    Handle<Text> progressText;

    /// Asks the service to check its parts, then goes on with the remote configuration when they are there.
    void InitializeFirebaseAndStart();
    void InitializeFirebaseComponents() { InitializeRemoteConfig(); }
    /// Registers the defaults and fetches when online; offline, loads the mirror (made from the first-run values
    /// when there is none) and finishes.
    void InitializeRemoteConfig();
    /// Fetches again and handles the answer as the first fetch.
    void FetchDataAsync();
    /// Reads how the fetch ended: applies the values, or falls back on the mirror.
    void FetchComplete(FetchTaskEnd end);
    /// The test-group rule: whether fetched values may replace the mirror.
    bool ShouldApplyFetchedRemoteConfig();
    /// Writes the fetched values into the mirror when the rule allows, then loads it and finishes.
    void ApplyFirebaseFetchedData();
    /// After a failed (or never-ending) fetch: loads the mirror, made from the first-run values when there is none.
    void MetaFileSyncFailed();
    void MetaFileSyncSuccessfull();
    void LanguageFileSyncSuccessfull() { languageFileSynced = true; }
    void LanguageFileSyncFailed() { languageFileSynced = true; }
    /// Loads the mirror and finishes.
    void ApplySavedRemoteConfig();
    /// Copies the mirror into RemoteConfig, and starts the rate-us count on a first start.
    void LoadLocalConfigs();
    /// The done step: the event follows 0.25 s later, in real time. Only the first call of a run counts.
    void OnDoneAllLoading();
    /// Finishes with whatever RemoteConfig holds when the service has not accepted the defaults in TIME_OUT.
    void CheckFirebaseTimeout();
    /// Sets the fill to `progress` at once, or moves it on by `progress` over half a second.
    void UpdateServerProgress(float progress, bool immediate);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { CheckFirebaseTimeout(); }

private:
    /// Loads the mirror and runs the done step, unless start-up has already finished.
    void FinishWithMirror();
};

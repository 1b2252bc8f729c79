/*
 * Runs start-up's remote configuration as a chain of service callbacks: dependency check,
 * defaults, settings, fetch, activation, then the mirror and the done step. Offline, failed and
 * pending cases leave the chain early and meet the successful one in FinishWithMirror, while the
 * time-out polled each frame goes straight to the done step. allDone is the latch they share: the
 * first road to arrive sets it, and later ones stop there. firebaseInitialized stops the
 * time-out's clock.
 */
#include "Scripts/Loading/LoadingController.h"

#include <fmt/core.h>

#include <map>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/AppEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/RemoteConfig/RemoteConfigMirror.h"
#include "Kit/Utility/Utility.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Time.h"
#include "Platform/Services/CrashReporting.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Image.h"
#include "Scripts/Common/Logger.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Utility/GlobalPrefs.h"

namespace {

/// The defaults the service is given: every remote key with its remote default, as text.
std::map<std::string, std::string> RemoteDefaults() {
    std::map<std::string, std::string> defaults;
    for (const auto& entry : RemoteConfigMirror::Entries())
        defaults.emplace(std::string(entry.remoteKey), std::string(entry.remoteDefault));
    return defaults;
}

std::string DateText(const DateTime& date) { return date.ToIso(); }

}  // namespace

void LoadingController::OnCreate() {
    // The time-out adds up scaled frame time, so a scale left at 0 would keep it from firing.
    Time::SetScale(1);
    firebaseInitialized = false;
    fetchFirbaseCompleted = false;
}

void LoadingController::OnStart() {
    timeoutCounter = 0;
    InitializeFirebaseAndStart();
}

void LoadingController::InitializeFirebaseAndStart() {
    RemoteConfigService::CheckAndFixDependencies(*this, [this](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            Logger::LogError(fmt::format("Could not resolve all Firebase dependencies: {}", EnumName(status)));
            return;  // the time-out finishes start-up
        }
        CrashReporting::SetReportUncaughtExceptionsAsFatal(true);
        InitializeRemoteConfig();
    });
}

void LoadingController::InitializeRemoteConfig() {
    auto defaults = RemoteDefaults();
    // This branch leaves firebaseInitialized false; the time-out stops all the same, because
    // FinishWithMirror leads to allDone being set.
    if (!Utility::IsInternetAvailable()) {
        RemoteConfigMirror::WriteFirstRunMirror();
        FinishWithMirror();
        return;
    }
    RemoteConfigService::SetDefaults(*this, std::move(defaults), [this] {
        Logger::Log("RemoteConfig configured and ready!");
        // From here TIME_OUT no longer counts, and the wait for the fetch is bounded by
        // kFetchTimeoutMs, 5000 ms, passed just below.
        firebaseInitialized = true;
        RemoteConfigService::SetConfigSettings(*this, kFetchTimeoutMs, kMinimumFetchIntervalMs, [this] {
            RemoteConfigService::Fetch(*this, [this](FetchTaskEnd end) { FetchComplete(end); });
        });
    });
}

void LoadingController::FetchDataAsync() {
    Logger::Log("Fetching data...");
    RemoteConfigService::Fetch(*this, [this](FetchTaskEnd end) { FetchComplete(end); });
}

void LoadingController::FetchComplete(FetchTaskEnd end) {
    // How the task ended is only logged. The branch is chosen from the service's own record of the
    // last fetch, so a canceled task whose record says Success still has its values applied.
    switch (end) {
        case FetchTaskEnd::Canceled: Logger::Log("Fetch canceled."); break;
        case FetchTaskEnd::Faulted: Logger::Log("Fetch encountered an error."); break;
        case FetchTaskEnd::Completed: Logger::Log("Fetch completed successfully!"); break;
    }
    const FetchInfo info = RemoteConfigService::Info();
    switch (info.status) {
        case LastFetchStatus::Pending:
            // A fetch that never settles would hold the loading screen for good: start-up goes on as after a
            // failed one.
            Logger::Log("Latest Fetch call still pending.");
            MetaFileSyncFailed();
            return;
        case LastFetchStatus::Failure:
            if (info.failureReason == FetchFailureReason::Throttled)
                Logger::Log("Fetch throttled until " + DateText(info.throttledEndTime));
            else if (info.failureReason == FetchFailureReason::Error)
                Logger::Log("Fetch failed for unknown reason");
            MetaFileSyncFailed();
            return;
        case LastFetchStatus::Success:
            // Firebase serves fetched values through its getters only after activation, so they
            // are read in the callback and not here.
            RemoteConfigService::Activate(*this, [this](bool) {
                Logger::Log(fmt::format("Remote data loaded and ready (last fetch time {}).",
                                        DateText(RemoteConfigService::Info().fetchTime)));
                ApplyFirebaseFetchedData();
            });
            return;
    }
}

bool LoadingController::ShouldApplyFetchedRemoteConfig() {
    const std::string group = RemoteConfigService::GetString(GameConstants::AB_TEST_GROUP);
    Logger::Log(">>>> AB_Testing = " + group);
    return RemoteConfigMirror::ShouldApplyFetched(group);
}

void LoadingController::ApplyFirebaseFetchedData() {
    fetchFirbaseCompleted = true;
    RemoteValues fetched;
    for (const auto& entry : RemoteConfigMirror::Entries())
        fetched.emplace(std::string(entry.remoteKey), RemoteConfigService::GetString(entry.remoteKey));
    // Has to come before FinishWithMirror, which loads the mirror: the other way round, this run
    // would start on the values of an earlier one.
    RemoteConfigMirror::ApplyFetched(fetched);  // applies the test-group rule itself
    FinishWithMirror();
}

void LoadingController::MetaFileSyncFailed() {
    Logger::Log("MetaFileSyncFailed");
    metaFileSynced = true;
    // The very first start may be online with a failing fetch: the first-run values then stand in for the mirror.
    RemoteConfigMirror::WriteFirstRunMirror();
    FinishWithMirror();
}

void LoadingController::MetaFileSyncSuccessfull() {
    Logger::Log("MetaFileSyncSuccessfull");
    metaFileSynced = true;
    FinishWithMirror();
}

void LoadingController::ApplySavedRemoteConfig() { FinishWithMirror(); }

void LoadingController::FinishWithMirror() {
    // OnDoneAllLoading has this guard too, but by then LoadLocalConfigs would already have
    // replaced RemoteConfig's values in the middle of the run.
    if (allDone) {
        Logger::Log("Remote config: start-up has finished already; the mirror keeps the new values for the next start");
        return;
    }
    LoadLocalConfigs();
    OnDoneAllLoading();
}

void LoadingController::LoadLocalConfigs() {
    RemoteConfigMirror::LoadLocalConfigs();
    // Zero stands for a count not yet started. The start level is read after the mirror has been
    // loaded, so the mirrored value is used: with 10 there, a stored 0 becomes 10 and later starts
    // leave it alone.
    if (GlobalPrefs::LastRateUsLevel() == 0) GlobalPrefs::SetLastRateUsLevel(RemoteConfig::rateUsStartLevel);
    Logger::Log(RemoteConfigMirror::Summary());
}

void LoadingController::OnDoneAllLoading() {
    // The loading screen starts the menu on the event: a second one in the same run would start it again.
    if (allDone) return;
    // Set at once and not after the delay, so that a second call within the 0.25 s is turned away
    // as well.
    allDone = true;
    Tween::DelayedCall(
        *this, kUpdatedEventDelay,
        [] {
            AnalyticsManager::LogFirstLaunchEvent();
            AnalyticsManager::LogSessionStartEvent();
            AnalyticsManager::SetUserPropertiesEvent(UserData::CurrentLevel());
            EventManager::DoFireRemoteConfigUpdated();
        },
        true);
}

void LoadingController::CheckFirebaseTimeout() {
    if (firebaseInitialized || allDone) return;
    timeoutCounter += Time::Delta();
    // The sum has to reach 8: at a steady 0.25 s a frame, the 32nd call gets past this line.
    if (timeoutCounter < TIME_OUT) return;
    firebaseInitialized = true;
    Logger::Log(">>> Firebase timeout, loading default values");
    OnDoneAllLoading();
}

void LoadingController::UpdateServerProgress(float progress, bool immediate) {
    if (!LoadingBarFill) return;
    if (immediate) {
        LoadingBarFill->SetFillAmount(progress);
        return;
    }
    Image* fill = LoadingBarFill.Get();
    // The target is relative to the fill at the time of the call: from 0.25, a progress of 0.5
    // ends at 0.75, where the immediate form would set 0.5.
    Tween::To(
        *fill, [fill] { return fill->fillAmount; }, [fill](float v) { fill->SetFillAmount(v); },
        fill->fillAmount + progress, kProgressTweenSeconds);
}

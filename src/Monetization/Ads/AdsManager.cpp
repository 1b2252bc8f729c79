/*
 * Stands between the game and the two ad networks: it decides whether an advert may appear, picks
 * the network and lets the caller go on afterwards. Interstitial and rewarded requests pass their
 * gates, try the mediation network first and fall back to the direct one. The networks answer
 * through the events subscribed in OnEnable, and closes and failed shows meet in
 * OnInterstitialClosed, which unlocks interstitials, restarts their delay and runs the waiting
 * action. App-open adverts are held back by a flag of their own while another full-screen advert
 * is up and for a while after it.
 */
#include "Monetization/Ads/AdsManager.h"

#include "Kit/Ads/AdsState.h"
#include "Kit/Events/AppEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/Utility/Utility.h"
#include "Monetization/Ads/ActionHelper.h"
#include "Monetization/Ads/AdConsent.h"
#include "Monetization/Ads/AdmobAdNetwork.h"
#include "Monetization/Ads/AdsReports.h"
#include "Monetization/Ads/MaxAdNetwork.h"
#include "Monetization/Ads/RamInfo.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Utility/GlobalPrefs.h"

// The search covers calls made before the facade has registered itself, and its result is kept so
// that later calls skip it. Callers must still expect null when no loaded scene holds a facade.
AdsManager* AdsManager::Instance() {
    if (auto* registered = m_Instance.Get()) return registered;
    for (int i = 0; i < SceneManager::Count(); ++i)
        for (const auto& root : SceneManager::At(i).Roots())
            if (auto* found = root->GetInChildren<AdsManager>()) {
                m_Instance = found;
                return found;
            }
    return nullptr;
}

// Life --------------------------------------------------------------------------------------------------------------

void AdsManager::OnCreate() {
    m_Instance = this;
    // The networks are moved under this node so that they live as long as the facade does when
    // scenes change.
    for (IAdNetwork* network : {adNetwork.Get(), admobAdNetwork.Get()})
        if (network && network->node().Parent() != &node()) network->node().SetParent(&node());
    // Only a root is marked to survive; a facade placed under another node shares the fate of its
    // parent.
    if (!node().Parent()) SceneManager::Survive(node());
}

void AdsManager::OnDestroy() {
    // Another facade may have registered since, and the end of this one must not remove it.
    if (m_Instance.Get() == this) m_Instance = nullptr;
}

// Every subscription has its counterpart in OnDisable, so add and remove them in pairs. The
// networks' events are static and do not end with this component.
void AdsManager::OnEnable() {
    using namespace EventManager;
    OnAlreadyHasConsent += {this, &AdsManager::HandleConsentGathered};
    OnConsentGathered += {this, &AdsManager::HandleConsentGathered};
    OnInitAds += {this, &AdsManager::Initialize};
    OnAdmobInterAdClosed += {this, &AdsManager::OnAdmobInterstitialClosed};
    OnAdmobRewardAdClosed += {this, &AdsManager::OnAdmobRewardedClosed};
    OnLevelLoaded += {this, &AdsManager::HandleLevelLoaded};
    AdmobAdNetwork::interstitialShowFailedEvent += {this, &AdsManager::OnAdmobInterstitialFailedToShow};
    MaxAdNetwork::sdkInitializedEvent += {this, &AdsManager::MaxSdkCallbacks_OnSdkInitializedEvent};
    MaxAdNetwork::rewardReceivedEvent += {this, &AdsManager::OnRewardedClosed};
    MaxAdNetwork::interstitialHiddenEvent += {this, &AdsManager::MaxInterstitialClosed};
    MaxAdNetwork::interstitialDisplayFailedEvent += {this, &AdsManager::OnInterstitialFailedToDisplay};
    MaxAdNetwork::bannerLoadedEvent += {this, &AdsManager::Banner_OnAMaxdLoadedEvent};
}

void AdsManager::OnDisable() {
    using namespace EventManager;
    OnAlreadyHasConsent -= {this, &AdsManager::HandleConsentGathered};
    OnConsentGathered -= {this, &AdsManager::HandleConsentGathered};
    OnInitAds -= {this, &AdsManager::Initialize};
    OnAdmobInterAdClosed -= {this, &AdsManager::OnAdmobInterstitialClosed};
    OnAdmobRewardAdClosed -= {this, &AdsManager::OnAdmobRewardedClosed};
    OnLevelLoaded -= {this, &AdsManager::HandleLevelLoaded};
    AdmobAdNetwork::interstitialShowFailedEvent -= {this, &AdsManager::OnAdmobInterstitialFailedToShow};
    MaxAdNetwork::sdkInitializedEvent -= {this, &AdsManager::MaxSdkCallbacks_OnSdkInitializedEvent};
    MaxAdNetwork::rewardReceivedEvent -= {this, &AdsManager::OnRewardedClosed};
    MaxAdNetwork::interstitialHiddenEvent -= {this, &AdsManager::MaxInterstitialClosed};
    MaxAdNetwork::interstitialDisplayFailedEvent -= {this, &AdsManager::OnInterstitialFailedToDisplay};
    MaxAdNetwork::bannerLoadedEvent -= {this, &AdsManager::Banner_OnAMaxdLoadedEvent};
}

void AdsManager::OnPause(bool paused) {
    // canShowAppOpenAd is false during a full-screen advert and shortly after it, so coming back
    // from such an advert does not bring up an app-open one.
    if (paused || !RemoteConfig::enableappopen || !canShowAppOpenAd) return;
    Routines::After(
        *this, kAppOpenResumeSeconds,
        [this] {
            // Checked after the wait rather than at the resume, since an interstitial may have
            // started in between.
            if (Time::RealNow() >= kAppOpenMinRunSeconds && canShowInterstitial) ShowAppOpenAd();
        },
        true);
}

void AdsManager::OnQuit() { AdsReports::Send({.kind = AdsReportKind::SessionEnd}); }

void AdsManager::OnLowMemory() { Renderer::ReleaseUnused(); }

// Start -------------------------------------------------------------------------------------------------------------

// The hub's payload is what the consent form said of personalisation alone; the stored choice also knows the road
// on which no form was needed, so it is read instead.
void AdsManager::Initialize(bool /*personalised*/) {
    const bool consent = AdConsent::PlayerConsents();
    // The mediation network is started only on a device with more free memory than the threshold;
    // exactly the threshold is not enough. This block must precede the direct network's, which is
    // told below whether it runs alone.
    if (RamInfo::GetAvailableRam() > float(Init_MemoryThreshold) && adNetwork) {
        isMaxAvailable = true;
        adNetwork->SetIsAdmobOnly(false);
        adNetwork->Initialize(consent);
    }
    if (admobAdNetwork) {
        admobAdNetwork->SetIsAdmobOnly(!isMaxAvailable);
        admobAdNetwork->Initialize(consent);
    }
    // This timer starts the banner only where the direct network runs alone.
    if (!isMaxAvailable)
        Routines::After(
            *this, kBannerStartSeconds, [this] { StartShowingBanner(); }, true);
    // Counts the start as if an interstitial had just been shown, so the first one waits as well:
    // with a delay of 30 s, none passes the gate in the first 30 s.
    lastDisplayInterstitialTime = Time::Wall();
    canShowAppOpenAd = true;
}

// Gates -------------------------------------------------------------------------------------------------------------

bool AdsManager::EnoughMemoryToShow() const { return RamInfo::GetAvailableRam() > float(AdShow_MemoryThershold); }

// The gate common to interstitials and app-open adverts. Rewarded adverts do not pass through it,
// so neither the starting level nor the removal of adverts holds them back.
bool AdsManager::InterAdCondition() {
    return Utility::IsInternetAvailable() && UserData::CurrentLevel() >= RemoteConfig::ad_start_level &&
           !AdsState::AdsRemoved() && EnoughMemoryToShow();
}

// Also stores the result in timePassedSinceLastInter, so that field is only as recent as the last
// call.
double AdsManager::SecondsSinceLastInter() {
    timePassedSinceLastInter = Time::Wall().SecondsSince(lastDisplayInterstitialTime);
    return timePassedSinceLastInter;
}

bool AdsManager::IsInterCanBeSeenAfterLastInter() {
    return InterAdCondition() && SecondsSinceLastInter() >= RemoteConfig::interstitialAdDelay;
}

bool AdsManager::IsQuickInterCanBeSeenAfterLastInter() {
    return InterAdCondition() && SecondsSinceLastInter() >= RemoteConfig::interstitialQuickAdDelay;
}

bool AdsManager::CanAppOpenBeSeenAfterLastAd() {
    return InterAdCondition() && IsInterstitialAdLoaded() && SecondsSinceLastInter() >= RemoteConfig::appOpenDelay;
}

bool AdsManager::IsInterstitialAdLoaded() {
    const bool max = isMaxInitialized && adNetwork && adNetwork->IsInterstitialAdLoaded();
    return max || (admobAdNetwork && admobAdNetwork->IsInterstitialAdLoaded());
}

bool AdsManager::IsRewardedAdLoaded() {
    // The order differs from ShowRewardedAd, which tries the mediation network first; for a yes or
    // no it makes no difference.
    if (admobAdNetwork && admobAdNetwork->IsRewardedAdLoaded()) return true;
    return isMaxAvailable && isMaxInitialized && adNetwork && adNetwork->IsRewardedAdLoaded();
}

// Interstitials -----------------------------------------------------------------------------------------------------

bool AdsManager::CallInterstitial(AdsPlacement placement, std::function<void()> action, bool /*isQuickAd*/) {
    // The result tells the caller who continues. True means the action is held and will run at the
    // close, the failed show or the timeout; false means it will not be run, and the caller must
    // go on by itself.
    if (!IsInterCanBeSeenAfterLastInter()) return false;
    if (!canShowInterstitial) return false;
    try {
        // Sent before the test for a loaded advert, so attempts that find none are counted too.
        AdsReports::Send({.kind = AdsReportKind::InterstitialTried, .network = AttemptLabel()});
        if (!IsInterstitialAdLoaded()) return false;
        // The action and the lock are set before the show, so that an answer from the network
        // finds both in place.
        actionToCallOnInterstitialClose = std::move(action);
        canShowInterstitial = false;
        ShowInterstitial(std::string(EnumName(placement)));
        StartInterstitialTimeout();
        return true;
    } catch (const std::exception& e) {
        AdsReports::CrashLog("crashlog: call_interstitial_", e.what());
        // Nothing was started, so nothing will ever close it: the caller goes on by itself and must not find its
        // action run later, nor interstitials blocked for the rest of the run.
        StopInterstitialTimeout();
        actionToCallOnInterstitialClose = nullptr;
        canShowInterstitial = true;
        return false;
    }
}

void AdsManager::ShowInterstitial(std::string placement) {
    // Remembered for the report that is sent when the advert closes.
    interAdPlacement = placement;
    canShowAppOpenAd = false;
    GlobalPrefs::SetAdPlacement(placement);
    // One request can send two results: if the mediation network has nothing ready, its failure is
    // reported, and the direct network then reports its own success or failure.
    if (isMaxAvailable) {
        if (isMaxInitialized && adNetwork && adNetwork->IsInterstitialAdLoaded()) {
            AdsReports::Send({.kind = AdsReportKind::InterstitialSuccess, .network = AdNetwork::MaxAdNetwork});
            interAdNetwork = AdNetwork::MaxAdNetwork;
            adNetwork->ShowInterstitial(placement);
            return;
        }
        AdsReports::Send({.kind = AdsReportKind::InterstitialFailed, .network = AdNetwork::MaxAdNetwork});
    }
    const AdNetwork label = AdmobLabel();
    if (admobAdNetwork && admobAdNetwork->IsInterstitialAdLoaded()) {
        AdsReports::Send({.kind = AdsReportKind::InterstitialSuccess, .network = label});
        admobAdNetwork->ShowInterstitial(placement);
        interAdNetwork = label;
    } else {
        AdsReports::Send({.kind = AdsReportKind::InterstitialFailed, .network = label});
    }
}

void AdsManager::StartInterstitialTimeout() {
    // Ends the previous wait first, so that an old timer cannot run the action of a newer advert.
    StopInterstitialTimeout();
    _interstitialTimeout = Routines::Start(*this, InterstitialTimeout());
}

void AdsManager::StopInterstitialTimeout() {
    if (_interstitialTimeout) Routines::Stop(_interstitialTimeout);
    _interstitialTimeout = {};
}

// The caller is never left waiting, but interstitials stay blocked until the advert itself reports back.
Routine AdsManager::InterstitialTimeout() {
    auto wait = RealSeconds(kInterstitialTimeoutSeconds);
    co_await wait;
    // Cleared before the action runs, because the action may lead to StopInterstitialTimeout,
    // which would otherwise stop the routine that is still running it.
    _interstitialTimeout = {};
    // Taking the action out makes it run once. If the advert closes after the timeout,
    // OnInterstitialClosed finds no action and just lifts the lock and restarts the delay.
    if (auto action = std::exchange(actionToCallOnInterstitialClose, nullptr)) action();
}

// The common end of interstitials and rewarded adverts, so a rewarded advert restarts the
// interstitial delay too. The lock and the time are settled before the action runs, since the
// action may itself ask for an advert.
void AdsManager::OnInterstitialClosed() {
    StopInterstitialTimeout();
    canShowInterstitial = true;
    lastDisplayInterstitialTime = Time::Wall();
    if (auto action = std::exchange(actionToCallOnInterstitialClose, nullptr)) action();
}

void AdsManager::ReallowAppOpenLater() {
    Routines::Start(*this, ActionHelper::StartAction([this] { canShowAppOpenAd = true; }, kAppOpenReallowSeconds));
}

void AdsManager::MaxInterstitialClosed() {
    // Serves both networks, with interAdNetwork telling which one showed the advert. The report
    // goes first, because the action run by the close may start another request and overwrite the
    // placement.
    AdsReports::Send({.kind = AdsReportKind::InterstitialShown, .network = interAdNetwork, .text = interAdPlacement});
    OnInterstitialClosed();
    ReallowAppOpenLater();
}

void AdsManager::OnAdmobInterstitialClosed() { MaxInterstitialClosed(); }

// Ends like a close, with the action run and the delay restarted, but reports no shown
// interstitial.
void AdsManager::OnInterstitialFailedToDisplay() {
    OnInterstitialClosed();
    ReallowAppOpenLater();
}

void AdsManager::OnAdmobInterstitialFailedToShow() { OnInterstitialFailedToDisplay(); }

// Rewarded adverts --------------------------------------------------------------------------------------------------

void AdsManager::ShowRewardedAd(std::string placement, std::function<void(bool)> callback) {
    if (!Utility::IsInternetReachable()) return;
    if (!EnoughMemoryToShow()) return;
    try {
        rewardedAdPlacement = placement;
        GlobalPrefs::SetAdPlacement(placement);
        AdsReports::Send({.kind = AdsReportKind::RewardedVideoTried, .network = AttemptLabel()});
        // The handle lets a reward that arrives after the facade is gone still reach the caller;
        // only the count is then left out.
        auto wrapper = [self = Handle<AdsManager>(this), callback](bool result) {
            if (result && self) self->CountRewardedView();
            if (callback) callback(result);
        };
        if (isMaxAvailable && isMaxInitialized && adNetwork && adNetwork->IsRewardedAdLoaded()) {
            AdsReports::Send({.kind = AdsReportKind::RewardedVideoSuccess, .network = AdNetwork::MaxAdNetwork});
            rewardedAdNetwork = AdNetwork::MaxAdNetwork;
            canShowAppOpenAd = false;
            // Raised before the show, so that the first sign of a reward finds a view to count.
            _rewardedViewPending = true;
            adNetwork->ShowRewardedAd(placement, wrapper);
            return;
        }
        if (isMaxAvailable)
            AdsReports::Send({.kind = AdsReportKind::RewardedVideoFailed, .network = AdNetwork::MaxAdNetwork});
        const AdNetwork label = AdmobLabel();
        if (admobAdNetwork && admobAdNetwork->IsRewardedAdLoaded()) {
            AdsReports::Send({.kind = AdsReportKind::RewardedVideoSuccess, .network = label});
            rewardedAdNetwork = label;
            canShowAppOpenAd = false;
            _rewardedViewPending = true;
            admobAdNetwork->ShowRewardedAd(placement, wrapper);
        } else {
            AdsReports::Send({.kind = AdsReportKind::RewardedVideoFailed, .network = label});
            // With no advert on either network the caller hears false at once, directly and not
            // through the wrapper, as there is no view to count.
            if (callback) callback(false);
        }
    } catch (const std::exception& e) {
        AdsReports::CrashLog("crashlog: call_rewarded_", e.what());
    }
}

void AdsManager::CountRewardedView() {
    // A reward may be noticed both by the network's event and by the wrapped callback. The first
    // to arrive lowers the flag and sends the report; the second finds it down and sends nothing.
    if (!std::exchange(_rewardedViewPending, false)) return;
    AdsReports::Send(
        {.kind = AdsReportKind::RewardedVideoShown, .network = rewardedAdNetwork, .text = rewardedAdPlacement});
}

// The mediation SDK's reward notice: the view is watched, and the advert's end follows.
void AdsManager::OnRewardedClosed() {
    CountRewardedView();
    // May also run the action of an interstitial whose close has not arrived, since the two kinds
    // share one slot.
    OnInterstitialClosed();
    ReallowAppOpenLater();
}

// Raised once when the advert closes, rewarded or not; the reward itself is counted when it reaches the caller.
void AdsManager::OnAdmobRewardedClosed() {
    OnInterstitialClosed();
    ReallowAppOpenLater();
}

// App-open advert ---------------------------------------------------------------------------------------------------

void AdsManager::ShowAppOpenAd() {
    // Passing the gate does not promise an advert: with none available, the network uses this call
    // to request one for a later return.
    if (CanAppOpenBeSeenAfterLastAd() && admobAdNetwork) admobAdNetwork->ShowAppOpen();
}

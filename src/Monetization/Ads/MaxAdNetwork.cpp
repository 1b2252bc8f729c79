/*
 * Runs one advert SDK through its cycle of loading, showing, reloading and reporting. Initialize
 * starts the SDK, whose result returns through a static event to OnSdkInitialized; that begins the
 * first loads, so the component has to be enabled by then to hear it. Each load hands the SDK a
 * set of callbacks, and those that touch this object are wrapped in Guarded, so a notice that
 * arrives after its destruction does nothing. A reward only raises a flag, and OnUpdate pays the
 * caller later.
 */
#include "Monetization/Ads/MaxAdNetwork.h"

#include <fmt/core.h>

#include "Monetization/Ads/AdUnitIds.h"
#include "Monetization/Ads/AdsReports.h"
#include "Platform/Scene/Routine.h"
#include "Scripts/Common/Logger.h"

namespace {
constexpr std::string_view kNetwork = "mediation";
}

AdvertSdk& MaxAdNetwork::Sdk() const { return AdvertSdk::For(kNetwork); }

void MaxAdNetwork::Log(std::string_view message) const {
    Logger::Log(message, IsMeticaAdsEnabled ? LogPrefix::Metica : LogPrefix::Max);
}

void MaxAdNetwork::SetUpAdKeys() {
    const auto& ids = AdUnitIds::Get().mediation;
    bannerAdUnitId = ids.banner;
    interstitialAdUnitId = ids.interstitial;
    rewardedAdUnitId = ids.rewarded;
    MRecAdUnitId = ids.mediumRectangle;
}

void MaxAdNetwork::Initialize(bool hasConsent) {
    // The ids come first: the start's callback leads to the first loads, which read them.
    SetUpAdKeys();
    Sdk().Start(hasConsent, {}, [](bool success) { sdkInitializedEvent.Invoke(success); });
}

void MaxAdNetwork::OnEnable() {
    // The events are static and outlive this component, so OnDisable must remove exactly the pairs
    // added here. The hidden-event pair is also what reloads an interstitial after it closes: the
    // listener itself only raises the event.
    sdkInitializedEvent += {this, &MaxAdNetwork::OnSdkInitialized};
    interstitialHiddenEvent += {this, &MaxAdNetwork::LoadInterstitialAd};
}

void MaxAdNetwork::OnDisable() {
    sdkInitializedEvent -= {this, &MaxAdNetwork::OnSdkInitialized};
    interstitialHiddenEvent -= {this, &MaxAdNetwork::LoadInterstitialAd};
}

void MaxAdNetwork::OnSdkInitialized(bool /*success*/) {
    _maxInitComplete = true;
    LoadRewardedAd();
    Routines::Start(*this, CreateBannerThenLoadInterstitial());
}

Routine MaxAdNetwork::CreateBannerThenLoadInterstitial() {
    InitializeBannerAds();
    auto wait = RealSeconds(kInterstitialLoadDelaySeconds);
    co_await wait;
    LoadInterstitialAd();
}

// Interstitial ------------------------------------------------------------------------------------------------------

void MaxAdNetwork::LoadInterstitialAd() {
    try {
        // A successful load resets the retry count, so the next failure waits 2 s again. The
        // closed and paid callbacks use no member of this object and go unguarded.
        Sdk().Load(Format::Interstitial, interstitialAdUnitId,
                   {.loaded = Guarded([this] { interAdRetryAttempt = 0; }),
                    .loadFailed = Guarded([this](const std::string&) { OnInterstitialLoadFailed(); }),
                    .closed = [] { interstitialHiddenEvent.Invoke(); },
                    .showFailed = Guarded([this](const std::string&) {
                        // Only the report depends on the finished start; the event and the reload
                        // follow in either case.
                        if (_maxInitComplete)
                            AdsReports::Send(
                                {.kind = AdsReportKind::InterVideoDisplayFailed, .network = AdNetwork::MaxAdNetwork});
                        interstitialDisplayFailedEvent.Invoke();
                        // The failed advert is spent: without a new one this network would serve no interstitial
                        // for the rest of the run.
                        LoadInterstitialAd();
                    }),
                    .paid =
                        [](double revenue) {
                            AdsReports::Send({.kind = AdsReportKind::MaxRevenue,
                                              .network = AdNetwork::MaxAdNetwork,
                                              .revenue = revenue,
                                              .impression = {"", AdFormat::Interstitial}});
                        }});
    } catch (const std::exception& e) {
        AdsReports::CrashLog("crashlog: load_interstitial_", e.what());
    }
}

void MaxAdNetwork::OnInterstitialLoadFailed() {
    // The counter is passed before it is raised: the first failure passes 0 and waits 2 s, the
    // third passes 2 and waits 8 s.
    const float delay = RetryDelay(interAdRetryAttempt++);
    Routines::After(*this, delay, [this] { LoadInterstitialAd(); });
}

// Asks the SDK each time, so there is no flag here that could fall out of step with it.
bool MaxAdNetwork::IsInterstitialAdLoaded() { return Sdk().IsReady(Format::Interstitial); }

void MaxAdNetwork::ShowInterstitial(std::string placement) {
    try {
        Sdk().Show(Format::Interstitial, placement);
    } catch (const std::exception& e) {
        AdsReports::CrashLog("crashlog: show_interstitial_", e.what());
        // Nothing will ever close an advert that never started: tell the facade, as a failure to show would.
        interstitialDisplayFailedEvent.Invoke();
    }
}

// Rewarded advert ---------------------------------------------------------------------------------------------------

AdvertSdk::Listener MaxAdNetwork::RewardedListener() {
    // One listener serves every rewarded load. Closing and a failed show both end in
    // LoadRewardedAd, so a used advert is replaced; the reward notice itself starts no load.
    return {.loaded = Guarded([this] {
                Log("Rewarded ad loaded");
                rewardedRetryAttempt = 0;
            }),
            .loadFailed = Guarded([this](const std::string& error) { OnRewardedLoadFailed(error); }),
            .opened = Guarded([this] { Log("Rewarded ad displayed " + rewardedAdUnitId); }),
            .closed = Guarded([this] {
                Log("Rewarded ad dismissed");
                LoadRewardedAd();
            }),
            .showFailed = Guarded([this](const std::string& error) {
                Log("Rewarded ad failed to display: " + error);
                LoadRewardedAd();
            }),
            .rewarded = Guarded([this] {
                Log("Rewarded ad received reward");
                // Only marks the reward. The caller's callback runs later from OnUpdate's routine,
                // not inside the SDK's notification.
                rewardVideoFlag = true;
                rewardReceivedEvent.Invoke();
            }),
            .paid = Guarded([this](double revenue) {
                Log(fmt::format("OnRewardedAdRevenuePaidEvent AdUnit: {}, Revenue: {}, ", rewardedAdUnitId, revenue));
                Log(
                    fmt::format("Rewarded ad revenue paid - AdUnit: {}, Revenue: {}, Network: {}, Country: {}, "
                                "Placement: {}",
                                rewardedAdUnitId, revenue, kNetwork, Sdk().CountryCode(), _lastRewardedPlacement));
                AdsReports::Send({.kind = AdsReportKind::MaxRevenue,
                                  .network = AdNetwork::MaxAdNetwork,
                                  .text = _lastRewardedPlacement,
                                  .revenue = revenue,
                                  .impression = {rewardedAdUnitId, AdFormat::Rewarded}});
            })};
}

void MaxAdNetwork::LoadRewardedAd() {
    Log("LoadRewardedAd()");
    Sdk().Load(Format::Rewarded, rewardedAdUnitId, RewardedListener());
}

void MaxAdNetwork::OnRewardedLoadFailed(const std::string& error) {
    // Counted apart from interstitials, so failures of one format do not lengthen the waits of the
    // other.
    const float delay = RetryDelay(rewardedRetryAttempt++);
    Log("Rewarded ad failed to load with error: " + error);
    Routines::After(*this, delay, [this] { LoadRewardedAd(); });
}

bool MaxAdNetwork::IsRewardedAdLoaded() { return Sdk().IsReady(Format::Rewarded); }

void MaxAdNetwork::ShowRewardedAd(std::string placement, std::function<void(bool)> callback) {
    Log("ShowRewardedAd(" + placement + ")");
    // Replaces any callback still stored from an earlier call, and is set before Show so that a
    // reward notice finds it. An empty callback is accepted: OnUpdate checks before it schedules
    // anything.
    actionToCallOnRewardedAdReceivedReward = std::move(callback);
    _lastRewardedPlacement = placement;
    try {
        if (Sdk().IsReady(Format::Rewarded)) Sdk().Show(Format::Rewarded, placement);
    } catch (const std::exception& e) {
        AdsReports::CrashLog("crashlog: show_rewarded_", e.what());
    }
}

void MaxAdNetwork::OnUpdate() {
    if (!rewardVideoFlag) return;
    // Cleared before anything else, so a notice is handled in one frame only; several notices
    // before this update count as one.
    rewardVideoFlag = false;
    if (!actionToCallOnRewardedAdReceivedReward) return;
    // Taken out now, so that a second reward notice within the delay cannot pay the caller twice.
    auto callback = std::exchange(actionToCallOnRewardedAdReceivedReward, nullptr);
    // The routine holds its own copy of the callback, so a new ShowRewardedAd during the delay can
    // store another without disturbing this one. The callback is called with true or not at all.
    Routines::After(
        *this, kRewardCallbackSeconds, [callback] { callback(true); }, true);
}

void MaxAdNetwork::OnRewardedAdLoadFailedEvent() {
    const float delay = RetryDelay(rewardedAdRetryAttempt++);
    Routines::After(*this, delay, [this] { LoadRewardedAd(); });
}

void MaxAdNetwork::OnRewardedAdFailedToDisplayEvent() {
    if (_maxInitComplete)
        AdsReports::Send({.kind = AdsReportKind::RewardedVideoDisplayFailed, .network = AdNetwork::MaxAdNetwork});
}

// Banner and rectangle ----------------------------------------------------------------------------------------------

void MaxAdNetwork::InitializeBannerAds() {
    // Without a unit nothing is loaded, so bannerLoadedEvent is not raised and InitComplete stays
    // as it was.
    if (bannerAdUnitId.empty()) return;
    Sdk().Load(Format::Banner, bannerAdUnitId,
               {.loaded = Guarded([this] {
                    // Set at the first loaded banner and left alone by later loads and by
                    // DestroyBanner.
                    if (!InitComplete()) SetInitComplete(true);
                    isBannerLoaded = true;
                    bannerLoadedEvent.Invoke();
                }),
                .loadFailed = Guarded([this](const std::string&) { isBannerLoaded = false; })});
}

void MaxAdNetwork::ShowBanner() { Sdk().Show(Format::Banner, ""); }
void MaxAdNetwork::HideBanner() { Sdk().Hide(Format::Banner); }

void MaxAdNetwork::DestroyBanner() {
    isBannerLoaded = false;
    Sdk().Destroy(Format::Banner);
}

void MaxAdNetwork::InitializeMRecAds() {
    if (MRecAdUnitId.empty()) return;
    Sdk().Load(Format::MediumRectangle, MRecAdUnitId,
               {.loaded = Guarded([this] { isMrecLoaded = true; }),
                .loadFailed = Guarded([this](const std::string&) { isMrecLoaded = false; })});
}

void MaxAdNetwork::ShowMRec(std::string placement) {
    // A repeated call does nothing until HideMRec has run, so a new placement is ignored while the
    // rectangle is shown.
    if (isMRecShowing) return;
    Sdk().Show(Format::MediumRectangle, placement);
    // Set after Show returns: if Show throws, the flag stays false and the next call tries again.
    isMRecShowing = true;
}

void MaxAdNetwork::HideMRec() {
    if (!isMRecShowing) return;
    Sdk().Hide(Format::MediumRectangle);
    isMRecShowing = false;
}

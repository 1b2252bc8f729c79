/*
 * Runs the direct network's adverts through one SDK object and listens for its answers. Initialize
 * copies the unit ids and starts the SDK, whose answer begins the spaced first loads. Each format
 * then keeps its own flag, set when an advert arrives and tested before a show. Full-screen
 * adverts ask for their successor when they close or fail to show, while a show that finds no
 * banner or rectangle turns into a request to create or load one. Closes leave through the event
 * hub, and revenue goes to the reports.
 */
#include "Monetization/Ads/AdmobAdNetwork.h"

#include "Kit/Events/AppEvents.h"
#include "Monetization/Ads/ActionHelper.h"
#include "Monetization/Ads/AdUnitIds.h"
#include "Monetization/Ads/AdsReports.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Routine.h"

namespace {
constexpr std::string_view kNetwork = "direct";
}

AdvertSdk& AdmobAdNetwork::Sdk() const { return AdvertSdk::For(kNetwork); }

void AdmobAdNetwork::DebugMsg(std::string_view text) const {
    if (debugLogs) Log::Info("_[Admob]_: {}", text);
}

// Must run before the first load, because the loads read these fields at the moment of the
// request. An id that failed its check arrives here empty.
void AdmobAdNetwork::SetUpAdKeys() {
    const auto& ids = AdUnitIds::Get().direct;
    BOTTOM_BANNER_AD_UNIT_ID = ids.banner;
    APP_OPEN_AD_UNIT_ID = ids.appOpen;
    INTER_AD_UNIT_ID = ids.interstitial;
    REWARDED_AD_UNIT_ID = ids.rewarded;
    MREC_AD_UNIT_ID = ids.mediumRectangle;
    testDeviceId = ids.testDevice;
}

// Our SDK binding always answers on the main loop, so there is no thread switch to ask for first.
void AdmobAdNetwork::Initialize(bool hasConsent) {
    SetUpAdKeys();
    InitAdmob(hasConsent);
}

void AdmobAdNetwork::InitAdmob(bool hasConsent) {
    DebugMsg("InitAdmob ");
    // Fired before the SDK is even asked to start, so a listener cannot take it as a sign that
    // adverts are ready.
    EventManager::DoFireGdprConsentComplete();
    std::vector<std::string> testDevices;
    // Without a configured device the list stays empty instead of holding one empty id.
    if (!testDeviceId.empty()) testDevices.push_back(testDeviceId);
    // The answer's flag is ignored: the first loads begin whether it is true or false.
    Sdk().Start(hasConsent, std::move(testDevices), Guarded([this](bool) { Routines::Start(*this, StartUp()); }));
}

void AdmobAdNetwork::ShowConsentBeforeInit() {
    // The SDK starts with whatever the service holds once it no longer asks for the form.
    const auto startWithStoredConsent = [this] { InitAdmob(ConsentService::Status() != ConsentStatus::Required); };
    ConsentRequest request{.debugGeography = DebugGeography::EEA, .testDeviceHashedIds = {"TEST-DEVICE-HASHED-ID"}};
    ConsentService::RequestInfoUpdate(*this, request, Guarded([this, startWithStoredConsent](ConsentAnswer error) {
        if (error) Log::Error("{}", error->message);
        // The status decides, not the error: a failed update is logged, and the SDK still starts
        // when the service does not require the form.
        if (ConsentService::Status() != ConsentStatus::Required) return startWithStoredConsent();
        if (!ConsentService::IsConsentFormAvailable()) return;
        ConsentService::LoadForm(
            *this, Guarded([this, startWithStoredConsent](std::shared_ptr<ConsentForm> form, ConsentAnswer loadError) {
                if (loadError) Log::Error("{}", loadError->message);
                // Held in a member so that the form outlives this callback while it is on screen.
                _consentForm = std::move(form);
                if (ConsentService::Status() != ConsentStatus::Required || !_consentForm)
                    return startWithStoredConsent();
                _consentForm->Show(*this, Guarded([startWithStoredConsent](ConsentAnswer dismissError) {
                    if (dismissError)
                        Log::Error("{}", dismissError->message);
                    else
                        startWithStoredConsent();
                }));
            }));
    }));
}

// Counted from the SDK's answer, the banner is requested at 0 s, the app-open advert at about 1 s,
// the interstitial at 2 s and the rewarded advert at 3 s. The waits use real seconds, so a change
// of game speed does not stretch them. The medium rectangle is not part of the start and waits for
// its first request.
Routine AdmobAdNetwork::StartUp() {
    // Must come first: without a view LoadAndHideBanner would create one and return without
    // loading.
    CreateBanner();
    LoadAndHideBanner();
    auto first = RealSeconds(kStartUpStepSeconds);
    co_await first;
    LoadAppOpenAd();
    auto second = RealSeconds(kStartUpStepSeconds);
    co_await second;
    LoadInterstitialAd();
    auto third = RealSeconds(kStartUpStepSeconds);
    co_await third;
    LoadRewardedAd();
}

void AdmobAdNetwork::NextFrame(std::function<void()> work) { Routines::After(*this, 0, std::move(work)); }

void AdmobAdNetwork::ReportRevenue(double revenue, const AdImpressionData& impression) const {
    AdsReports::Send({.kind = AdsReportKind::AdmobRevenue,
                      .network = AdNetwork::AdmobAdNetwork,
                      .revenue = revenue,
                      .impression = impression});
}

// Banner ------------------------------------------------------------------------------------------------------------

AdvertSdk::Listener AdmobAdNetwork::BannerListener() {
    return {.loaded = Guarded([this] {
                isBannerLoaded = true;
                // In this class a loaded banner is what marks the start as complete; the SDK's
                // answer to Start does not.
                SetInitComplete(true);
                // Every load, the SDK's own refreshes too, leaves the banner hidden until the facade shows it.
                Sdk().Hide(Format::Banner);
            }),
            .loadFailed = Guarded([this](const std::string&) { isBannerLoaded = false; }),
            .paid = Guarded([this](double revenue) { ReportRevenue(revenue, bannerImp); })};
}

void AdmobAdNetwork::CreateBanner() {
    _hasBannerView = true;
    // Paid events carry only the amount, so the unit and format they are reported with are
    // recorded here.
    bannerImp = {BOTTOM_BANNER_AD_UNIT_ID, AdFormat::Banner};
}

void AdmobAdNetwork::LoadAndHideBanner() {
    if (!_hasBannerView) {
        CreateBanner();
        return;
    }
    Sdk().Load(Format::Banner, BOTTOM_BANNER_AD_UNIT_ID, BannerListener());
    Sdk().Hide(Format::Banner);
}

// Does not hide at the request as LoadAndHideBanner does, but the listener hides the banner on
// arrival, so the result is the same. With no view it creates one and returns, and a later call
// does the loading.
void AdmobAdNetwork::LoadBanner() {
    if (_hasBannerView)
        Sdk().Load(Format::Banner, BOTTOM_BANNER_AD_UNIT_ID, BannerListener());
    else
        CreateBanner();
}

bool AdmobAdNetwork::IsBannerAdLoaded() { return _hasBannerView && isBannerLoaded; }

void AdmobAdNetwork::ShowBanner() {
    Log::Info(">>> Admob Banner Shown");
    // A show that comes too early is not remembered: it starts a load, or creates the view, and
    // the caller must ask again once the banner has arrived.
    if (!IsBannerAdLoaded()) {
        LoadBanner();
        return;
    }
    Log::Info(">>> Admob Banner loaded");
    AdsReports::Send({.kind = AdsReportKind::BannerShown, .network = AdNetwork::AdmobAdNetwork});
    Sdk().Show(Format::Banner, "");
}

void AdmobAdNetwork::HideBanner() {
    if (_hasBannerView) Sdk().Hide(Format::Banner);
}

// Resets the banner alone; the other formats keep their adverts and retry counts. Afterwards the
// first LoadBanner or ShowBanner creates the view again and the next one loads it.
void AdmobAdNetwork::ResetState() {
    isBannerLoaded = false;
    if (_hasBannerView) Sdk().Destroy(Format::Banner);
    _hasBannerView = false;
}

// Medium rectangle --------------------------------------------------------------------------------------------------

AdvertSdk::Listener AdmobAdNetwork::MrecListener() {
    return {
        .loaded = Guarded([this] {
            isMRecLoaded = true;
            Sdk().Hide(Format::MediumRectangle);
        }),
        .loadFailed = Guarded([this](const std::string&) { isMRecLoaded = false; }),
        .paid = Guarded([this](double revenue) { NextFrame([this, revenue] { ReportRevenue(revenue, mrecImp); }); })};
}

// Also serves to replace a rectangle: the old view is destroyed with whatever it had loaded, so
// the loaded flag has to fall with it.
void AdmobAdNetwork::CreateMREC() {
    _hasMrecView = true;
    isMRecLoaded = false;
    Sdk().Destroy(Format::MediumRectangle);
    mrecImp = {MREC_AD_UNIT_ID, AdFormat::MREC};
}

void AdmobAdNetwork::LoadMREC() {
    // Creating and loading are separate calls. Starting with no view, the first call creates it
    // and the second requests an advert. A call while one is loaded throws that advert away and
    // starts over with an empty view.
    if (!_hasMrecView || isMRecLoaded) {
        CreateMREC();
        return;
    }
    Sdk().Load(Format::MediumRectangle, MREC_AD_UNIT_ID, MrecListener());
    Sdk().Hide(Format::MediumRectangle);
}

bool AdmobAdNetwork::IsMrecAdLoaded() { return _hasMrecView && isMRecLoaded; }

void AdmobAdNetwork::ShowMRec(std::string /*placement*/) {
    if (IsMrecAdLoaded())
        Sdk().Show(Format::MediumRectangle, "");
    else
        LoadMREC();
}

void AdmobAdNetwork::HideMRec() {
    if (_hasMrecView) Sdk().Hide(Format::MediumRectangle);
}

// App-open advert ---------------------------------------------------------------------------------------------------

bool AdmobAdNetwork::IsAppOpenAdAvailable() const {
    // An advert that arrived 14,000 s ago is about 3.9 hours old and still counts; at 14,400 s it
    // is exactly 4 hours old and no longer does.
    return _hasAppOpenAd && Time::Wall().SecondsSince(appOpenLoadTime) / 3600 < kAppOpenFreshHours;
}

void AdmobAdNetwork::LoadAppOpenAd() {
    if (IsAppOpenAdAvailable()) return;
    // Reached with no advert or a stale one, so a stale one is forgotten before its replacement is
    // requested.
    _hasAppOpenAd = false;
    // Shared by the close and the failed show. The held flag must be cleared before the reload,
    // because LoadAppOpenAd returns at once while it believes a fresh advert is held.
    const auto forget = Guarded([this](auto&&...) {
        _hasAppOpenAd = false;
        isShowingAppOpenAd = false;
        LoadAppOpenAd();
    });
    try {
        Sdk().Load(Format::AppOpen, APP_OPEN_AD_UNIT_ID,
                   {.loaded = Guarded([this] {
                        // Age is counted from the arrival of the advert, not from the request.
                        appOpenLoadTime = Time::Wall();
                        _hasAppOpenAd = true;
                        appOpenImp = {APP_OPEN_AD_UNIT_ID, AdFormat::AppOpen};
                    }),
                    .loadFailed =
                        [](const std::string& error) { Log::Info("Failed to load APPOPEN ad. (reason: {})", error); },
                    .opened = Guarded([this] { isShowingAppOpenAd = true; }),
                    .closed = forget,
                    .showFailed = forget,
                    .paid = Guarded([this](double revenue) { ReportRevenue(revenue, appOpenImp); })});
    } catch (const std::exception&) {
        // An app-open advert is a nicety: a failed request is dropped without a word.
    }
}

void AdmobAdNetwork::ShowAppOpen() {
    // The class's own record and the SDK must both say that an advert is there, and none may be on
    // screen already.
    if (IsAppOpenAdAvailable() && !isShowingAppOpenAd && Sdk().IsReady(Format::AppOpen)) {
        Sdk().Show(Format::AppOpen, "");
        return;
    }
    // A failed load is not retried and a stale advert is not shown: ask for a fresh one for the next return.
    if (!isShowingAppOpenAd) LoadAppOpenAd();
}

// Interstitial ------------------------------------------------------------------------------------------------------

void AdmobAdNetwork::LoadInterstitialAd() {
    interImp = {INTER_AD_UNIT_ID, AdFormat::Interstitial};
    // Cleared at the request, so that the spent advert is not taken for a loaded one while the
    // next is on its way.
    _hasInterstitialAd = false;
    Sdk().Load(
        Format::Interstitial, INTER_AD_UNIT_ID,
        {.loaded = Guarded([this] {
             // A success ends the series of failures, so the next failure starts again from the
             // shortest delay.
             _retryInterstitialAttempt = 0;
             _hasInterstitialAd = true;
         }),
         .loadFailed = Guarded([this](const std::string&) { OnInterstitialLoadFailed(); }),
         .closed = Guarded([this] {
             // The facade hears of the close before the next advert is requested; the rewarded
             // advert does these two in the opposite order.
             EventManager::DoFireAdmobInterAdClosed();
             LoadInterstitialAd();
         }),
         .showFailed = Guarded([this](const std::string&) {
             AdsReports::Send({.kind = AdsReportKind::InterVideoDisplayFailed, .network = AdNetwork::AdmobAdNetwork});
             // Not a close: nothing was watched, though the facade must let the caller go on.
             interstitialShowFailedEvent.Invoke();
             // The failed advert is spent; without a new one no interstitial would come for the rest of the run.
             LoadInterstitialAd();
         }),
         .paid = Guarded([this](double revenue) { ReportRevenue(revenue, interImp); })});
}

void AdmobAdNetwork::OnInterstitialLoadFailed() {
    // The count is passed before it is raised: the first failure passes 0 and waits 2 s, the
    // second passes 1 and waits 4 s, following the schedule given with the class.
    const float delay = RetryDelay(_retryInterstitialAttempt++);
    Routines::After(*this, delay, [this] { LoadInterstitialAd(); });
}

bool AdmobAdNetwork::IsInterstitialAdLoaded() { return _hasInterstitialAd && Sdk().IsReady(Format::Interstitial); }

void AdmobAdNetwork::ShowInterstitial(std::string /*placement*/) {
    // With no advert ready nothing happens and no event is raised, so a caller that waits for a
    // close must test IsInterstitialAdLoaded first, as the facade does.
    if (IsInterstitialAdLoaded()) Sdk().Show(Format::Interstitial, "");
}

// Rewarded advert ---------------------------------------------------------------------------------------------------

void AdmobAdNetwork::LoadRewardedAd() {
    rewardedImp = {REWARDED_AD_UNIT_ID, AdFormat::Rewarded};
    _hasRewardedAd = false;
    Sdk().Load(Format::Rewarded, REWARDED_AD_UNIT_ID,
               {.loaded = Guarded([this] {
                    _retryRewardedAttempt = 0;
                    _hasRewardedAd = true;
                }),
                .loadFailed = Guarded([this](const std::string& error) { OnRewardedLoadFailed(error); }),
                // Closed once, whether or not the reward was earned: the reward reaches the caller on its own road.
                .closed = Guarded([this] {
                    // Moved to the next frame, out of the SDK's own callback.
                    NextFrame([this] {
                        // Requested before the close is announced, so the facade's handlers run
                        // with the spent advert already forgotten.
                        LoadRewardedAd();
                        EventManager::DoFireAdmobRewardAdClosed();
                    });
                }),
                .showFailed = Guarded([this](const std::string&) {
                    NextFrame([this] {
                        AdsReports::Send(
                            {.kind = AdsReportKind::RewardedVideoDisplayFailed, .network = AdNetwork::AdmobAdNetwork});
                        // No close follows a failure, and the failed advert is spent: load the next one here.
                        LoadRewardedAd();
                    });
                }),
                .rewarded = Guarded([this] { rewardVideoFlag = true; }),
                .paid = Guarded(
                    [this](double revenue) { NextFrame([this, revenue] { ReportRevenue(revenue, rewardedImp); }); })});
}

void AdmobAdNetwork::OnRewardedLoadFailed(const std::string& error) {
    Log::Error("Rewarded ad failed to load an ad with error : {}", error);
    const float delay = RetryDelay(_retryRewardedAttempt++);
    Routines::After(*this, delay, [this] { LoadRewardedAd(); });
}

bool AdmobAdNetwork::IsRewardedAdLoaded() { return _hasRewardedAd && Sdk().IsReady(Format::Rewarded); }

void AdmobAdNetwork::ShowRewardedAd(std::string placement, std::function<void(bool)> callback) {
    // The callback is not called when no advert is ready, so callers test IsRewardedAdLoaded
    // first.
    if (!IsRewardedAdLoaded()) return;
    // Stored before the show, so that a reward notice finds it. This class calls it with true
    // alone; an advert closed without a reward leaves it here until the next show replaces it.
    rewardedCallBack = std::move(callback);
    Sdk().Show(Format::Rewarded, placement);
}

// Carries a reward from the SDK's notice to the caller. The listener only raises the flag; the
// next update lowers it, takes the callback out and starts the short delay. Two notices before one
// update merge into a single reward.
void AdmobAdNetwork::OnUpdate() {
    if (!rewardVideoFlag) return;
    rewardVideoFlag = false;
    if (!rewardedCallBack) return;
    // Taken out now, so that a second reward notice before the delayed call cannot pay the caller twice.
    auto callback = std::exchange(rewardedCallBack, nullptr);
    // The routine holds its own copy of the callback, so a new show during the delay cannot
    // replace the one about to be paid.
    Routines::Start(*this, ActionHelper::StartAction([callback] { callback(true); }, kRewardCallbackSeconds));
}

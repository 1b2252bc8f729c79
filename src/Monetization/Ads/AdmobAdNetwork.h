#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Kit/ObserverSystem/Event.h"
#include "Monetization/Ads/AdFormat.h"
#include "Monetization/Ads/IAdNetwork.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Services/AdvertSdk.h"
#include "Platform/Services/ConsentService.h"

/// The ad network that runs on every device and alone serves app-open adverts. After its start it creates the
/// banner and loads it hidden, then loads an app-open advert, an interstitial and a rewarded advert a second apart;
/// each full-screen advert loads again after it closes or fails to show, and a failed interstitial or rewarded load is
/// retried after 2, 4, 8, 16, 32 and then 64 s. It hands full-screen results to the facade through the hub: an
/// interstitial's close, a rewarded advert's close, and (after the frame that handled it) a reward as the caller's
/// true.
class AdmobAdNetwork : public IAdNetwork {
public:
    /// A held app-open advert older than this is not shown; a new one is loaded instead.
    static constexpr double kAppOpenFreshHours = 4;
    /// Seconds of game time between a reward and the caller hearing it.
    static constexpr float kRewardCallbackSeconds = 0.2f;
    /// Real seconds between the start-up loads.
    static constexpr float kStartUpStepSeconds = 1;

    /// A loaded interstitial could not be shown: the facade treats it as closed, but not as watched.
    static inline Event<> interstitialShowFailedEvent;

    std::string BOTTOM_BANNER_AD_UNIT_ID, APP_OPEN_AD_UNIT_ID, INTER_AD_UNIT_ID, REWARDED_AD_UNIT_ID, MREC_AD_UNIT_ID;
    /// The ids of the devices that are always served test adverts.
    std::string testDeviceId;
    /// Kept with the settings it came with; nothing reads it.
    int MemoryCheckForVideoAds = 150;

    void Initialize(bool hasConsent) override;
    void LoadRewardedAd() override;
    bool IsRewardedAdLoaded() override;
    void ShowRewardedAd(std::string placement, std::function<void(bool)> callback) override;
    void LoadInterstitialAd() override;
    bool IsInterstitialAdLoaded() override;
    bool IsBannerAdLoaded() override;
    bool IsMrecAdLoaded() override;
    void ShowInterstitial(std::string placement) override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowMRec(std::string placement) override;
    void HideMRec() override;
    void ShowAppOpen() override;
    void ResetState() override;

    /// Fills the ad unit ids from the deployment's settings.
    void SetUpAdKeys();
    /// Loads an app-open advert unless a fresh one is held; after a failed load the next attempt to show asks again.
    void LoadAppOpenAd();
    /// An app-open advert is held and is less than four hours old.
    bool IsAppOpenAdAvailable() const;
    bool IsAdAvailable() const { return IsAppOpenAdAvailable(); }
    /// Creates the banner view, with no load; LoadAndHideBanner loads an existing one and hides it.
    void CreateBanner();
    void LoadAndHideBanner();
    void CreateMREC();
    void LoadMREC();
    /// Writes a debug line when debugLogs is on.
    void DebugMsg(std::string_view text) const;
    /// A start that settles consent itself first, as a device in the consent region would see it: the form is
    /// shown when the service requires it, and the SDK starts once it is answered or not needed. The game settles
    /// consent before the facade starts any network, so nothing calls this.
    void ShowConsentBeforeInit();

    // What tests and the facade may read.
    bool IsShowingAppOpenAd() const { return isShowingAppOpenAd; }
    int RetryInterstitialAttempt() const { return _retryInterstitialAttempt; }
    int RetryRewardedAttempt() const { return _retryRewardedAttempt; }
    /// Makes the held app-open advert look `hours` older, as time passing would.
    void AgeAppOpenAd(double hours) { appOpenLoadTime = appOpenLoadTime.AddSeconds(-hours * 3600); }

protected:
    void OnUpdate() override;

private:
    using Format = AdvertSdk::Format;
    AdvertSdk& Sdk() const;
    void InitAdmob(bool hasConsent);
    Routine StartUp();
    AdvertSdk::Listener BannerListener();
    AdvertSdk::Listener MrecListener();
    void OnInterstitialLoadFailed();
    void OnRewardedLoadFailed(const std::string& error);
    void ReportRevenue(double revenue, const AdImpressionData& impression) const;
    /// Runs `work` in the next frame update, as the SDK's executor does.
    void NextFrame(std::function<void()> work);

    bool _hasBannerView = false, _hasMrecView = false, _hasAppOpenAd = false, _hasRewardedAd = false,
         _hasInterstitialAd = false;
    bool isBannerLoaded = false, isMRecLoaded = false;
    bool isShowingAppOpenAd = false;
    DateTime appOpenLoadTime;
    std::function<void(bool)> rewardedCallBack;
    int _retryRewardedAttempt = 0, _retryInterstitialAttempt = 0;
    AdImpressionData bannerImp, mrecImp, interImp, rewardedImp, appOpenImp;
    bool rewardVideoFlag = false;
    std::shared_ptr<ConsentForm> _consentForm;
};

#pragma once

#include <functional>
#include <string>

#include "Kit/ObserverSystem/Event.h"
#include "Monetization/Ads/IAdNetwork.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Services/AdvertSdk.h"

/// The mediation network, started only on devices with memory to spare and preferred for interstitials, rewarded
/// adverts and the banner once its SDK reports a successful start. It serves no app-open adverts. After the start
/// it loads a rewarded advert at once and an interstitial a second later, reloads each after it is hidden or
/// fails to show, and retries failed loads after 2, 4, 8, 16, 32 and then 64 s.
///
/// The SDK's notifications that the facade hears as well are raised as the static events below.
class MaxAdNetwork : public IAdNetwork {
public:
    /// Real seconds between the reward and the caller hearing it.
    static constexpr float kRewardCallbackSeconds = 0.25f;
    /// Real seconds between the banner's creation and the first interstitial load.
    static constexpr float kInterstitialLoadDelaySeconds = 1;

    /// The SDK finished its start: whether it succeeded.
    static inline Event<bool> sdkInitializedEvent;
    /// A rewarded advert earned its reward.
    static inline Event<> rewardReceivedEvent;
    /// An interstitial was hidden after being shown.
    static inline Event<> interstitialHiddenEvent;
    /// An interstitial could not be shown.
    static inline Event<> interstitialDisplayFailedEvent;
    /// The banner loaded.
    static inline Event<> bannerLoadedEvent;

    std::string bannerAdUnitId, interstitialAdUnitId, rewardedAdUnitId;
    std::string MRecAdUnitId;
    /// Kept with the settings it came with; nothing reads it.
    float RamThreshold = 600;
    /// Writes the network's lines under the second log area.
    bool IsMeticaAdsEnabled = false;

    void Initialize(bool hasConsent) override;
    void LoadRewardedAd() override;
    bool IsRewardedAdLoaded() override;
    void ShowRewardedAd(std::string placement, std::function<void(bool)> callback) override;
    void LoadInterstitialAd() override;
    bool IsInterstitialAdLoaded() override;
    bool IsBannerAdLoaded() override { return isBannerLoaded; }
    bool IsMrecAdLoaded() override { return isMrecLoaded; }
    void ShowInterstitial(std::string placement) override;
    void LoadBanner() override { InitializeBannerAds(); }
    void ShowBanner() override;
    void HideBanner() override;
    void ShowMRec(std::string placement) override;
    void HideMRec() override;
    void ShowAppOpen() override {}
    void ResetState() override { HideBanner(); }

    /// Fills the ad unit ids from the deployment's settings.
    void SetUpAdKeys();
    /// Creates the banner at the bottom centre, which loads it; nothing without a banner unit.
    void InitializeBannerAds();
    /// Creates and loads the medium rectangle; nothing without its unit.
    void InitializeMRecAds();
    void DestroyBanner();

    bool MaxInitComplete() const { return _maxInitComplete; }
    int InterAdRetryAttempt() const { return interAdRetryAttempt; }
    int RewardedRetryAttempt() const { return rewardedRetryAttempt; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    using Format = AdvertSdk::Format;
    AdvertSdk& Sdk() const;
    void Log(std::string_view message) const;
    void OnSdkInitialized(bool success);
    Routine CreateBannerThenLoadInterstitial();
    AdvertSdk::Listener RewardedListener();
    void OnInterstitialLoadFailed();
    void OnRewardedLoadFailed(const std::string& error);

    // A second set of rewarded handlers, kept for an SDK that reports these notices apart; nothing subscribes them.
    void OnRewardedAdReceivedRewardEvent() { rewardVideoFlag = true; }
    void OnRewardedAdHiddenEvent() { LoadRewardedAd(); }
    void OnRewardedAdLoadedEvent() { rewardedAdRetryAttempt = 0; }
    void OnRewardedAdLoadFailedEvent();
    void OnRewardedAdFailedToDisplayEvent();

    std::function<void(bool)> actionToCallOnRewardedAdReceivedReward;
    std::string _lastRewardedPlacement;
    bool _maxInitComplete = false;
    bool isBannerLoaded = false, isMrecLoaded = false;
    int rewardedAdRetryAttempt = 0, interAdRetryAttempt = 0, rewardedRetryAttempt = 0;
    bool rewardVideoFlag = false;
    bool isMRecShowing = false;
};

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "Monetization/Ads/AdNetwork.h"
#include "Monetization/Ads/IAdNetwork.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"

/// The one door through which the game asks for adverts: rewarded videos with a callback, interstitials with a
/// close action, the bottom banner, the medium rectangle and the app-open advert. It sits over two networks (the
/// mediation network, started only with memory to spare, and the network that runs on every device), paces
/// interstitials and app-open adverts by the remote-configured delays on the local wall clock, blocks adverts for
/// players who removed them, gates everything on connectivity, the player's level and free memory, and brings the
/// networks' notices back into one close path. It waits for consent before it starts anything, and lives for the
/// whole run.
///
///     if (!AdsManager::Instance()->CallInterstitial(AdsManager::AdsPlacement::int_level_complete, GoOn, false))
///         GoOn();  // nothing was started: the caller goes on by itself
class AdsManager : public Component {
public:
    enum class AdsPlacement : int32_t {
        int_app_open = 0,
        int_level_complete = 1,
        int_retry_level = 2,
        int_ad_break = 3
    };

    /// Real seconds after which an interstitial that never reported back runs the caller's action.
    static constexpr float kInterstitialTimeoutSeconds = 20;
    /// Game seconds after a full-screen advert ends before an app-open advert is allowed again.
    static constexpr float kAppOpenReallowSeconds = 3;
    /// Real seconds after the start before the banner starts on a device without the mediation network.
    static constexpr float kBannerStartSeconds = 5;
    /// Real seconds between coming back to the app and the app-open check, and the run's least age for one.
    static constexpr float kAppOpenResumeSeconds = 0.5f;
    static constexpr double kAppOpenMinRunSeconds = 15;

    /// Free megabytes above which the mediation network starts, and at or below which no full-screen advert is
    /// asked for.
    int Init_MemoryThreshold = 400;
    int AdShow_MemoryThershold = 100;
    /// The mediation network and the network that runs everywhere.
    Handle<IAdNetwork> adNetwork;
    Handle<IAdNetwork> admobAdNetwork;
    /// The mediation SDK reported a successful start; the mediation network was started on this device.
    bool isMaxInitialized = false;
    bool isMaxAvailable = false;

    /// The facade: the registered one, or else the first found in the loaded scenes; nullptr when there is none.
    static AdsManager* Instance();

    // Rewarded adverts ----------------------------------------------------------------------------------------------
    /// Shows a rewarded advert; `callback` hears true after the reward and false when no network has one ready. It
    /// hears nothing when offline, short of memory, or when the player closes the advert before the reward.
    void ShowRewardedAd(std::string placement, std::function<void(bool)> callback);
    bool IsRewardedAdLoaded();

    // Interstitials -------------------------------------------------------------------------------------------------
    /// Starts an interstitial and answers true; `action` then runs exactly once, on its close, its failure to show
    /// or after 20 s. False when nothing was started: the action does not run. `isQuickAd` changes nothing.
    bool CallInterstitial(AdsPlacement placement, std::function<void()> action, bool isQuickAd);
    /// The interstitial gate: online, level, adverts not removed, memory, and the interstitial delay passed.
    bool IsInterCanBeSeenAfterLastInter();
    /// The same gate against the quick delay.
    bool IsQuickInterCanBeSeenAfterLastInter();
    bool IsInterstitialAdLoaded();
    /// The common close path: ends the time-out, allows interstitials, restarts the pacing clock, runs the action.
    void OnInterstitialClosed();
    /// Online, at or past the advert start level, adverts not removed, memory above the showing threshold.
    bool InterAdCondition();

    // Banner, rectangle and app-open advert ---------------------------------------------------------------------------
    /// Shows the preferred network's banner, loading it first when needed; nothing when adverts are removed.
    void ShowBanner();
    void HideBanner();
    /// Forbids the banner until the next level load past the banner start level, and hides it.
    void StopShowingBanner();
    /// Allows and shows the banner once the player's level has reached the banner start level.
    void StartShowingBanner();
    void RefreshBannerAd() { ShowBanner(); }
    void ResetBannerState();
    void ShowMRec(std::string placement);
    void HideMRec();
    /// The app-open gate: the interstitial conditions, an interstitial loaded and the app-open delay passed.
    bool CanAppOpenBeSeenAfterLastAd();
    void ShowAppOpenAd();
    /// A mediation app-open advert was dismissed: app-open adverts are allowed again a little later. The
    /// mediation network serves no app-open adverts, so nothing raises it.
    void OnAppOpenDismissedEvent() { ReallowAppOpenLater(); }

    // Start ---------------------------------------------------------------------------------------------------------
    /// Starts the networks with the consent the player gave; every consent notice starts them again.
    void Initialize(bool personalised);
    void HandleConsentGathered() { Initialize(false); }

    // Test panel: one network directly, past every gate ---------------------------------------------------------------
    void ShowMobInter();
    void ShowMobRewarded();
    void ShowMobBanner();
    void HideMobBanner();
    void ShowMobMrecBanner();
    void HideMobMrecBanner();
    void ShowInter();
    void ShowRewarded();
    void ShowMaxBanner();
    void HideMaxBanner();
    void ShowMrecBanner();
    void HideMrecBanner();
    void SetRamThreshold(int megabytes) { AdShow_MemoryThershold = megabytes; }

    // State, for the views and tests ----------------------------------------------------------------------------------
    bool CanShowInterstitial() const { return canShowInterstitial; }
    bool CanShowAppOpenAd() const { return canShowAppOpenAd; }
    bool CanShowBanner() const { return canShowBanner; }
    double TimePassedSinceLastInter() const { return timePassedSinceLastInter; }
    DateTime LastDisplayInterstitialTime() const { return lastDisplayInterstitialTime; }
    const std::string& InterAdPlacement() const { return interAdPlacement; }
    AdNetwork InterAdNetwork() const { return interAdNetwork; }
    AdNetwork RewardedAdNetwork() const { return rewardedAdNetwork; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnLowMemory() override;

private:
    /// The label of the network that serves every device: alone, or beside the mediation network.
    AdNetwork AdmobLabel() const { return isMaxAvailable ? AdNetwork::AdmobAdNetwork : AdNetwork::AdmobOnly; }
    /// The label of an attempt before a network is chosen.
    AdNetwork AttemptLabel() const { return isMaxAvailable ? AdNetwork::MaxAndAdmob : AdNetwork::AdmobOnly; }
    bool EnoughMemoryToShow() const;
    double SecondsSinceLastInter();
    void ShowInterstitial(std::string placement);
    void StartInterstitialTimeout();
    void StopInterstitialTimeout();
    Routine InterstitialTimeout();
    void ReallowAppOpenLater();
    /// Logs the rewarded view once for the advert being shown; a second notice of the same view is dropped.
    void CountRewardedView();

    void HandleLevelLoaded();
    void MaxSdkCallbacks_OnSdkInitializedEvent(bool success) { isMaxInitialized = success; }
    void OnRewardedClosed();
    void MaxInterstitialClosed();
    void OnInterstitialFailedToDisplay();
    void OnAdmobInterstitialClosed();
    void OnAdmobInterstitialFailedToShow();
    void OnAdmobRewardedClosed();
    void Banner_OnAMaxdLoadedEvent();

    bool canShowInterstitial = true;
    bool canShowAppOpenAd = false;
    double timePassedSinceLastInter = 0;
    std::function<void()> actionToCallOnInterstitialClose;
    DateTime lastDisplayInterstitialTime;
    bool canShowBanner = false;
    std::string interAdPlacement;
    AdNetwork interAdNetwork = AdNetwork::MaxAdNetwork;
    std::string rewardedAdPlacement;
    AdNetwork rewardedAdNetwork = AdNetwork::MaxAdNetwork;
    bool _rewardedViewPending = false;
    RoutineId _interstitialTimeout;

    static inline Handle<AdsManager> m_Instance;
};

inline constexpr std::array<std::string_view, 4> kAdsPlacementNames{"int_app_open", "int_level_complete",
                                                                    "int_retry_level", "int_ad_break"};
constexpr std::span<const std::string_view> EnumNames(AdsManager::AdsPlacement) { return kAdsPlacementNames; }

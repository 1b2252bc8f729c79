#pragma once

#include <functional>
#include <string>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

/// An ad network as the advert facade speaks to it: sixteen operations, whatever SDK is behind them. The facade
/// starts the network once consent is settled; until then it does nothing.
class IAdNetwork : public Component {
public:
    /// Declared for the networks' callers; no network uses it.
    std::function<void(bool)> m_RewardedVideoAdCallback;
    /// Writes the network's debug messages to the log.
    bool debugLogs = false;

    /// Set by a network when its first banner has loaded.
    bool InitComplete() const { return _initComplete; }
    void SetInitComplete(bool value) { _initComplete = value; }
    /// Set by the facade before the start: true on the network that serves every device when it runs alone.
    bool IsAdmobOnly() const { return _isAdmobOnly; }
    void SetIsAdmobOnly(bool value) { _isAdmobOnly = value; }

    /// Starts the SDK and the first loads; `hasConsent` is the player's consent to personalised adverts.
    virtual void Initialize(bool hasConsent) = 0;
    /// Asks for a rewarded advert.
    virtual void LoadRewardedAd() = 0;
    /// Whether a rewarded advert can be shown now.
    virtual bool IsRewardedAdLoaded() = 0;
    /// Shows the rewarded advert; `callback` hears true after the reward.
    virtual void ShowRewardedAd(std::string placement, std::function<void(bool)> callback) = 0;
    /// Asks for an interstitial.
    virtual void LoadInterstitialAd() = 0;
    /// Whether an interstitial can be shown now.
    virtual bool IsInterstitialAdLoaded() = 0;
    /// Whether the banner has loaded.
    virtual bool IsBannerAdLoaded() = 0;
    /// Whether the medium rectangle has loaded.
    virtual bool IsMrecAdLoaded() = 0;
    /// Shows the interstitial.
    virtual void ShowInterstitial(std::string placement) = 0;
    /// Creates or reloads the banner.
    virtual void LoadBanner() = 0;
    /// Shows the banner, or loads it when it has not loaded.
    virtual void ShowBanner() = 0;
    /// Hides the banner.
    virtual void HideBanner() = 0;
    /// Shows the medium rectangle, or loads it.
    virtual void ShowMRec(std::string placement) = 0;
    /// Hides the medium rectangle.
    virtual void HideMRec() = 0;
    /// Shows the app-open advert when one may be shown.
    virtual void ShowAppOpen() = 0;
    /// Forgets the banner's state.
    virtual void ResetState() = 0;

protected:
    /// `work` wrapped so that it does nothing once this network is gone: what the SDK's notifications are given.
    template <class F>
    auto Guarded(F work) {
        return [self = Handle<IAdNetwork>(this), work = std::move(work)](auto&&... args) {
            if (self) work(std::forward<decltype(args)>(args)...);
        };
    }
    /// Seconds before the next load after `failures` failures in a row: 2, 4, 8, 16, 32, then 64 for ever.
    static float RetryDelay(int failuresBefore);

private:
    bool _initComplete = false;
    bool _isAdmobOnly = false;
};

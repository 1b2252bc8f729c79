#pragma once

#include "Monetization/Ads/IAdNetwork.h"

/// A network with no SDK behind it, which can stand in for either real one: interstitials are always there and
/// close a tenth of a second after they are shown; a rewarded advert is ready half a second to a second after each
/// load and pays its reward 0.3 s after it is shown. Everything it does is written to the log.
class EditorAdNetwork : public IAdNetwork {
public:
    static constexpr float kMinLoadSeconds = 0.5f;
    static constexpr float kMaxLoadSeconds = 1;
    static constexpr float kRewardSeconds = 0.3f;
    static constexpr float kInterstitialCloseSeconds = 0.1f;

    void Initialize(bool hasConsent) override;
    void LoadRewardedAd() override;
    bool IsRewardedAdLoaded() override { return m_AdAvailable; }
    void ShowRewardedAd(std::string placement, std::function<void(bool)> callback) override;
    void LoadInterstitialAd() override;
    bool IsInterstitialAdLoaded() override { return true; }
    bool IsBannerAdLoaded() override;
    bool IsMrecAdLoaded() override;
    void ShowInterstitial(std::string placement) override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowMRec(std::string placement) override;
    void HideMRec() override;
    void ShowAppOpen() override;
    void ResetState() override { HideBanner(); }

private:
    bool m_AdAvailable = false;
};

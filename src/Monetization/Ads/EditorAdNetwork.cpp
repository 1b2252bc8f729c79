/*
 * Imitates an advert network with log lines and timers. A rewarded advert becomes available after
 * a random wait, is used up by showing it, and is loaded again once its reward is paid.
 * Interstitials report their close straight to the facade, while the banner and rectangle calls
 * only log.
 */
#include "Monetization/Ads/EditorAdNetwork.h"

#include "Monetization/Ads/AdsManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Scene/Routine.h"

void EditorAdNetwork::Initialize(bool /*hasConsent*/) {
    Log::Info("[EditorAdNetwork] Initialize");
    LoadRewardedAd();
}

void EditorAdNetwork::LoadRewardedAd() {
    Log::Info("[EditorAdNetwork] LoadRewardedAd");
    Routines::After(*this, Random::Range(kMinLoadSeconds, kMaxLoadSeconds), [this] { m_AdAvailable = true; });
}

void EditorAdNetwork::ShowRewardedAd(std::string placement, std::function<void(bool)> callback) {
    Log::Info("[EditorAdNetwork] ShowRewardedAd.Placement: {}", placement);
    // Cleared at the start of the show, so the advert does not count as available again until the
    // reload after the reward has finished.
    m_AdAvailable = false;
    Routines::After(*this, kRewardSeconds, [this, callback = std::move(callback)] {
        // The reward is always granted here, so callers never hear false; an empty callback is
        // allowed.
        if (callback) callback(true);
        LoadRewardedAd();
    });
}

void EditorAdNetwork::LoadInterstitialAd() { Log::Info("[EditorAdNetwork] LoadInterstitialAd"); }

void EditorAdNetwork::ShowInterstitial(std::string placement) {
    Log::Info("[EditorAdNetwork] ShowInterstitialPlacement: {}", placement);
    Routines::After(
        *this, kInterstitialCloseSeconds,
        [] {
            // The facade is looked up when the timer fires, not when it is set, and may be gone by
            // then.
            if (AdsManager* ads = AdsManager::Instance()) ads->OnInterstitialClosed();
        },
        true);
}

bool EditorAdNetwork::IsBannerAdLoaded() {
    Log::Info("[EditorAdNetwork] Is Banner Ad Loaded");
    // Always true, so a facade using this network goes straight to showing and skips its load
    // step.
    return true;
}

bool EditorAdNetwork::IsMrecAdLoaded() {
    Log::Info("[EditorAdNetwork] Is Mrec Ad Loaded");
    return true;
}

void EditorAdNetwork::LoadBanner() { Log::Info("[EditorAdNetwork] Load Banner"); }
void EditorAdNetwork::ShowBanner() { Log::Info("[EditorAdNetwork] ShowBanner"); }
void EditorAdNetwork::HideBanner() { Log::Info("[EditorAdNetwork] HideBanner"); }
void EditorAdNetwork::ShowMRec(std::string placement) { Log::Info("[EditorAdNetwork] ShowMRec{}", placement); }
void EditorAdNetwork::HideMRec() { Log::Info("[EditorAdNetwork] HideMrec"); }
void EditorAdNetwork::ShowAppOpen() { Log::Info("[EditorAdNetwork] ShowAppOpen"); }

// The facade's banner, medium rectangle and test-panel operations.

#include "Kit/Ads/AdsState.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Monetization/Ads/AdsManager.h"
#include "Monetization/Ads/AdsReports.h"
#include "Platform/Core/Log.h"
#include "Scripts/Data/UserData.h"

// An already allowed banner makes a level load do nothing here. After StopShowingBanner the flag
// is down, so the next load tries again.
void AdsManager::HandleLevelLoaded() {
    if (!canShowBanner) StartShowingBanner();
}

void AdsManager::StartShowingBanner() {
    // A player below the start level leaves the flag down, so later level loads keep asking: with
    // a start level of 5, level 4 returns here and level 5 goes on.
    if (UserData::CurrentLevel() < RemoteConfig::bannerStartLevel) return;
    // Raised before ShowBanner because that call may only start a load, and
    // Banner_OnAMaxdLoadedEvent shows the finished banner only while this flag is up.
    canShowBanner = true;
    ShowBanner();
}

void AdsManager::ShowBanner() {
    if (AdsState::AdsRemoved()) return;
    AdsReports::Send({.kind = AdsReportKind::BannerTried, .network = AttemptLabel()});
    // Each path in this branch returns, so once the mediation SDK has started, the other network's
    // banner is not used as a fallback while the mediation one loads.
    if (isMaxInitialized && adNetwork) {
        if (!adNetwork->IsBannerAdLoaded()) {
            adNetwork->LoadBanner();
            return;
        }
        if (!isMaxAvailable) return;
        AdsReports::Send({.kind = AdsReportKind::BannerLoadSuccess, .network = AdNetwork::MaxAdNetwork});
        // Hidden first so that two networks' banners never stand on the screen together.
        if (admobAdNetwork) admobAdNetwork->HideBanner();
        adNetwork->ShowBanner();
        return;
    }
    Log::Info(">>> ads manager admob banner");
    if (!admobAdNetwork) return;
    if (!admobAdNetwork->IsBannerAdLoaded()) {
        admobAdNetwork->LoadBanner();
        return;
    }
    Log::Info(">>> ads manager admob loaded");
    AdsReports::Send({.kind = AdsReportKind::BannerLoadSuccess, .network = AdmobLabel()});
    admobAdNetwork->ShowBanner();
}

// A mediation banner that finishes loading after it was asked for is shown at once, while the banner is allowed.
void AdsManager::Banner_OnAMaxdLoadedEvent() {
    // Checked again because a load takes time: the adverts may have been removed, or
    // StopShowingBanner called, since it began.
    if (AdsState::AdsRemoved() || !canShowBanner || !adNetwork) return;
    if (admobAdNetwork) admobAdNetwork->HideBanner();
    adNetwork->ShowBanner();
}

void AdsManager::HideBanner() {
    if (isMaxInitialized && adNetwork) adNetwork->HideBanner();
    if (admobAdNetwork) admobAdNetwork->HideBanner();
}

void AdsManager::StopShowingBanner() {
    // Lowered before hiding, so that a load still under way cannot bring the banner back through
    // Banner_OnAMaxdLoadedEvent.
    canShowBanner = false;
    HideBanner();
}

void AdsManager::ResetBannerState() {
    if (adNetwork) adNetwork->ResetState();
}

void AdsManager::ShowMRec(std::string placement) {
    // The banner goes even when neither network has a rectangle ready; HideMRec asks for it again.
    HideBanner();
    // Unlike the banner, a mediation rectangle that is not loaded lets the other network serve the
    // request.
    if (isMaxAvailable && adNetwork && adNetwork->IsMrecAdLoaded())
        adNetwork->ShowMRec(placement);
    else if (admobAdNetwork && admobAdNetwork->IsMrecAdLoaded())
        admobAdNetwork->ShowMRec(placement);
}

void AdsManager::HideMRec() {
    if (isMaxInitialized && adNetwork) adNetwork->HideMRec();
    if (admobAdNetwork) admobAdNetwork->HideMRec();
    ShowBanner();
}

// Test panel --------------------------------------------------------------------------------------------------------

namespace {
constexpr const char* kTestInterPlacement = "test_inter";
constexpr const char* kTestRewardedPlacement = "test_rv";
constexpr const char* kTestMrecPlacement = "test";
}  // namespace

// The test-panel calls use the network handles directly, so both must be set first, as
// CreateAdsManager does.
void AdsManager::ShowMobInter() { admobAdNetwork->ShowInterstitial(kTestInterPlacement); }
void AdsManager::ShowMobRewarded() {
    admobAdNetwork->ShowRewardedAd(kTestRewardedPlacement, [](bool) {});
}
void AdsManager::ShowMobBanner() { admobAdNetwork->ShowBanner(); }
void AdsManager::HideMobBanner() { admobAdNetwork->HideBanner(); }
void AdsManager::ShowMobMrecBanner() { admobAdNetwork->ShowMRec(kTestMrecPlacement); }
void AdsManager::HideMobMrecBanner() { admobAdNetwork->HideMRec(); }
void AdsManager::ShowInter() { adNetwork->ShowInterstitial(kTestInterPlacement); }
void AdsManager::ShowRewarded() {
    adNetwork->ShowRewardedAd(kTestRewardedPlacement, [](bool) {});
}
void AdsManager::ShowMaxBanner() { adNetwork->ShowBanner(); }
void AdsManager::HideMaxBanner() { adNetwork->HideBanner(); }
void AdsManager::ShowMrecBanner() { adNetwork->ShowMRec(kTestMrecPlacement); }
void AdsManager::HideMrecBanner() { adNetwork->HideMRec(); }

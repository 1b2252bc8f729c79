/*
 * Connects the advert test panel's buttons to the facade's operations that take no arguments. The
 * call methods hand a member-function pointer to one shared helper, which looks the facade up
 * afresh on each press, so the panel keeps no pointer to it.
 */
#include "Monetization/Ads/AdTestScript.h"

#include "Monetization/Ads/AdsManager.h"

namespace {
/// Runs a facade operation when there is a facade.
void WithAds(void (AdsManager::*operation)()) {
    // Instance also searches the loaded scenes, so null means that no facade was found there
    // either, and the press does nothing.
    if (AdsManager* ads = AdsManager::Instance()) (ads->*operation)();
}
}  // namespace

void AdTestScript::CallInterstitial() { WithAds(&AdsManager::ShowMobInter); }
void AdTestScript::CallRewarded() { WithAds(&AdsManager::ShowMobRewarded); }
void AdTestScript::CallBanner() { WithAds(&AdsManager::ShowMobBanner); }
void AdTestScript::HideBanner() { WithAds(&AdsManager::HideMobBanner); }
void AdTestScript::CallMrec() { WithAds(&AdsManager::ShowMobMrecBanner); }
void AdTestScript::HideMrec() { WithAds(&AdsManager::HideMobMrecBanner); }
void AdTestScript::MaxCallInterstitial() { WithAds(&AdsManager::ShowInter); }
void AdTestScript::MaxCallRewarded() { WithAds(&AdsManager::ShowRewarded); }
void AdTestScript::MaxCallBanner() { WithAds(&AdsManager::ShowMaxBanner); }
void AdTestScript::MaxHideBanner() { WithAds(&AdsManager::HideMaxBanner); }
void AdTestScript::MaxCallMrec() { WithAds(&AdsManager::ShowMrecBanner); }
void AdTestScript::MaxHideMrec() { WithAds(&AdsManager::HideMrecBanner); }

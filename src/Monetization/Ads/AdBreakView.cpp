#include "Monetization/Ads/AdBreakView.h"

#include <fmt/core.h>

#include "Kit/Configurations/Configs.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/Haptics/HapticImpact.h"
#include "Monetization/Ads/AdsManager.h"
#include "Platform/Scene/Routine.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {
float InterDelay() { return Configs::GameConfigs ? Configs::GameConfigs->AdBreakInterDelay : 1.5f; }
int GiftCoins() { return Configs::GameConfigs ? Configs::GameConfigs->AdBreakCoinsAmount : 5; }
}  // namespace

void AdBreakView::OnEnable() {
    // A view is made inactive and shown again within one frame, which leaves an earlier request standing: one
    // interstitial per showing.
    Routines::Stop(_showAd);
    _showAd = Routines::After(*this, InterDelay(), [this] { ShowAD(); });
    if (_ViewRefs && _ViewRefs->txtAmount) _ViewRefs->txtAmount->SetText(fmt::format("x{}", GiftCoins()));
}

void AdBreakView::OnDisable() {
    Routines::Stop(_showAd);
    _showAd = {};
}

void AdBreakView::ShowAD() {
    AdsManager* ads = AdsManager::Instance();
    const bool started = ads && ads->IsInterCanBeSeenAfterLastInter() && ads->IsInterstitialAdLoaded() &&
                         ads->CallInterstitial(
                             AdsManager::AdsPlacement::int_ad_break, [this] { OnInterShown(); }, false);
    // The popup has no button: left standing, it would hold the level flow for ever.
    if (!started) EndBreak();
}

// The coins fly in with the currency bar's animation where there is one; the store is paid on the same beat.
void AdBreakView::OnInterShown() {
    Routines::After(
        *this, kHapticSeconds,
        [] {
            if (GamePersistentVariable::IsVibrate) HapticImpact::HeavyHapticImpact();
        },
        true);
    Routines::After(
        *this, kGiftSeconds, [this] { PayGift(); }, true);
}

void AdBreakView::PayGift() {
    UserResourcesObserver& store = _ViewRefs && _ViewRefs->userResourcesObserver ? *_ViewRefs->userResourcesObserver
                                                                                 : UserResourcesObserver::Shared();
    const int coins = GiftCoins();
    store.ChangeCoin(float(coins));
    EventManager::DoFireUpdateCoinTextEvent(store.userResources.coinQuantity);
    EventManager::DoFireAssetEarn(GameEnum::AssetType::Coins, coins, kAssetSource, kAssetItem);
    EndBreak();
}

void AdBreakView::EndBreak() {
    auto finish = [] {
        EventManager::DoFireHideViewEvent(Views::AdBreak);
        EventManager::DoFireOnAdBreakOver();
    };
    if (auto* transition = node().Get<IWendrelUIAnimation>())
        transition->Hide(finish);
    else
        finish();
}

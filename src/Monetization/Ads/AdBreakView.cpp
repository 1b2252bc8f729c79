#include "Monetization/Ads/AdBreakView.h"

#include <fmt/core.h>

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/Haptics/HapticImpact.h"
#include "Monetization/Ads/AdsManager.h"
#include "Platform/Scene/Routine.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/CoinLedger.h"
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

// The coins fly into the currency bar and are counted up; the ledger pays them as the break ends, or at once if the
// app is left meanwhile, so the gift is never lost.
void AdBreakView::OnInterShown() {
    const int coins = GiftCoins();
    CurrencyAnimator::CoinAnimation(Vec3(0));
    CurrencyAnimator::TextAnimation(coins);
    CoinLedger::Grant(float(coins), kGiftSeconds);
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
    EventManager::DoFireAssetEarn(GameEnum::AssetType::Coins, GiftCoins(), kAssetSource, kAssetItem);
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

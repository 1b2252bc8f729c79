/*
 * Runs the timed ad break as a cycle: CheckLoop waits until an interstitial is due and loaded,
 * ShowAdBreak ends the checks and asks for it, and AdCallBack pays the coins and starts the timer
 * anew. At most one check loop is held in `_loop`.
 */
#include "Monetization/Ads/AdBreak.h"

#include "Kit/Currency/Currency.h"
#include "Kit/Database/DatabaseManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Monetization/Ads/AdsManager.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Scene.h"

AdBreak* AdBreak::adBreak() {
    if (auto* registered = _instance.Get()) return registered;
    // A component found by this search is registered, so later calls can skip the search.
    for (int i = 0; i < SceneManager::Count(); ++i)
        for (const auto& root : SceneManager::At(i).Roots())
            if (auto* found = root->GetInChildren<AdBreak>()) return (_instance = found).Get();
    return nullptr;
}

void AdBreak::StartQuickAdTimer() {
    if (AdBreak* instance = adBreak()) instance->StartTimer();
}

void AdBreak::StopQuickAdBreak() {
    if (AdBreak* instance = adBreak()) instance->Stop();
}

void AdBreak::StartTimer() {
    // Ends an earlier loop first; otherwise two would run and only the newer could be stopped.
    Stop();
    _loop = Routines::Start(*this, CheckLoop());
}

void AdBreak::Stop() {
    if (_loop) Routines::Stop(_loop);
    _loop = {};
}

Routine AdBreak::CheckLoop() {
    while (true) {
        auto wait = Seconds(checkDelay);
        co_await wait;
        AdsManager* ads = AdsManager::Instance();
        if (ads && ads->IsQuickInterCanBeSeenAfterLastInter() && ads->IsInterstitialAdLoaded()) {
            EventManager::DoFireShowViewEvent({Views::AdBreak});
            ShowAdBreak();
        }
    }
}

void AdBreak::ShowAdBreak() {
    // When CheckLoop is the caller, this stops the very loop that is running, so no second break
    // can open during this one.
    Stop();
    Routines::After(
        *this, kInterstitialDelaySeconds,
        [this] {
            if (AdsManager* ads = AdsManager::Instance())
                ads->CallInterstitial(
                    AdsManager::AdsPlacement::int_ad_break, [this] { AdCallBack(); }, false);
        },
        true);
}

void AdBreak::AdCallBack() {
    EventManager::DoFireShowCurrency(Currency::Coins);
    // The kit's coin store: one number per currency, under the currency's name.
    const std::string_view coins = EnumName(Currency::Coins);
    // The coins are added before the closing delay: 20 stored and an amount of 5 make 25 at once,
    // while the display hears of it later.
    DatabaseManager::SetDouble(coins, DatabaseManager::GetDouble(coins, 0) + amount);
    Routines::After(
        *this, kCloseSeconds,
        [this] {
            EventManager::DoFireUpdateCurrencyEvent(Currency::Coins);
            EventManager::DoFireHideViewEvent(Views::AdBreak);
            EventManager::DoFireHideCurrency(Currency::Coins);
            // Restarting last gives a full `checkDelay` between the popup's closing and the next
            // check.
            StartTimer();
        },
        true);
}

/*
 * Sells or grants one life and then runs a replay that was waiting for it. The coin path checks
 * the balance, takes the price and reports the spend; it meets the ad path in ActualRefill, which
 * adds the life, announces it and closes the popup. A player short of coins is sent on to the coin
 * shop instead.
 */
#include "Scripts/UI/Route/Lives/LivesShopPopup.h"

#include <fmt/format.h>

#include "Features/Lives/LivesData.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/Route/Lives/ReplenishLifeManager.h"
#include "Scripts/Utility/DataUtility.h"

UserResourcesObserver& LivesShopPopup::Resources() const {
    return userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared();
}

void LivesShopPopup::MoreActionInAwake() {
    if (refillByCoinButton) refillByCoinButton->onClick.AddListener(this, &LivesShopPopup::RefillByCoin);
    if (refillByAdsButton) refillByAdsButton->onClick.AddListener(this, &LivesShopPopup::RefillByAds);
}

void LivesShopPopup::Show(Action onCompletedAction) {
    BasePopup::Show(std::move(onCompletedAction));
    // The count is read from saved data at each show, with a default record when nothing is saved,
    // so the text reflects changes made since the last opening.
    const auto lives = DataUtility::Load(GameConstants::USER_LIVES_DATA, LivesData());
    if (currentLivesText) currentLivesText->SetText(fmt::format("{}", lives.CurrentLives()));
}

void LivesShopPopup::RefillByCoin() {
    Resources().Load();
    // Coins already promised to a spend that has not landed yet are not the player's to spend again.
    if (!CoinLedger::CanAfford(kRefillCost)) {
        // The shop is asked for in the completion action, so it opens only after this popup's
        // closing transition has played.
        Hide([] { openIAPShopPopupEvent.Invoke(GameEnum::ScreenRoute::LivesShop); });
        return;
    }
    Resources().ChangeCoin(-float(kRefillCost));
    // The balance is read after the change, so the counters receive the amount left, not the one
    // before the purchase.
    EventManager::DoFireUpdateCoinTextEvent(Resources().UserResources().CoinQuantity());
    EventManager::DoFireAssetSpend(GameEnum::AssetType::Coins, kRefillCost, "Lives", "Live_Refill");
    ActualRefill();
}

void LivesShopPopup::ActualRefill() {
    // The life is added before any event goes out, so a replay started further down already finds
    // it in the shared record.
    ReplenishLifeManager::ChangeSharedLives(1);
    changeLivesNumberEvent.Invoke(1);
    Hide();
    // The replay waits for a life, however it was paid for. Clearing the flag afterwards keeps a
    // later refill from starting the same replay again.
    if (GamePersistentVariable::isPendingReplay) {
        runPendingReplayCommandEvent.Invoke();
        GamePersistentVariable::isPendingReplay = false;
    }
}

void LivesShopPopup::OnRewaredAdCompletedToRefillLives() {
    // ActualRefill hides as well; by then this hide has started the transition or closed the
    // popup, so the second call returns without raising the events twice.
    Hide();
    ActualRefill();
}

// This popup listens to its own route event too, so unless its route is the one named here, it
// closes as the other opens.
void LivesShopPopup::ShowAdsNotLoadedPopup() { switchRouteEvent.Invoke(GameEnum::ScreenRoute::NoInternet); }

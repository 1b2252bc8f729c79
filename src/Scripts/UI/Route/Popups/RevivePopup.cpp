/*
 * Offers a lost level back for coins and settles the outcome once the popup has hidden. The losing
 * state's event opens it with a booster type, kept here until reviveEvent passes it on. The
 * virtual Hide reports a refusal, so the revive and shop paths call BasePopup::Hide with callbacks
 * of their own.
 */
#include "Scripts/UI/Route/Popups/RevivePopup.h"

#include <string>

#include "Kit/Sounds/SoundsController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/CoreGameplay/GameState/GameStates.h"
#include "Scripts/Data/BoosterDataObserver.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {
using Self = RevivePopup;
using GameEnum::ScreenRoute;
}  // namespace

void RevivePopup::MoreActionInAwake() {
    if (costText) costText->SetText(std::to_string(Price()));
}

void RevivePopup::RegisterMoreEvent() {
    if (!boosterDataObserver) boosterDataObserver = &SharedAssets::BoosterData();
    GameStateLose::showRevivePopupEvent += {this, &Self::ShowRevivePopup};
    if (reviveByDiamondButton) reviveByDiamondButton->onClick.AddListener(this, &Self::ReviveByDiamond);
    if (reviveByAdsButton) reviveByAdsButton->onClick.AddListener(this, &Self::ReviveByAds);
}

// The event is static and outlives the popup, so the subscription has to go with it.
void RevivePopup::MoreActionOnDestroy() { GameStateLose::showRevivePopupEvent -= {this, &Self::ShowRevivePopup}; }

UserResourcesObserver& RevivePopup::Resources() const {
    return userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared();
}

int RevivePopup::Price() const {
    // Without a price list the price reads 0; costs of {100, 200, 900} give 900.
    if (!boosterDataObserver || boosterDataObserver->BoosterCosts().empty()) return 0;
    return boosterDataObserver->BoosterCosts().back();
}

void RevivePopup::SetCoinButtonInteractable(bool interactable) {
    if (reviveByDiamondButton) reviveByDiamondButton->SetInteractable(interactable);
}

void RevivePopup::ShowRevivePopup(GameEnum::BoosterType boosterType) {
    Show();
    SoundsController::PlaySound(SoundType::LoseSound);
    // A hide that was cut short never ran the callback that enables the button again, so a new
    // showing does it.
    SetCoinButtonInteractable(true);
    _currentBoosterOnRevive = boosterType;
}

void RevivePopup::Hide() {
    BasePopup::Hide([] { reviveRefusedEvent.Invoke(); });
}

void RevivePopup::ReviveByDiamond() {
    UserResourcesObserver& resources = Resources();
    resources.Load();
    // A second tap during the hide must not start a second purchase; both callbacks below enable
    // the button again.
    SetCoinButtonInteractable(false);
    const int price = Price();
    // Coins that an earlier purchase has yet to take are not the player's to spend.
    if (!CoinLedger::CanAfford(float(price))) {
        BasePopup::Hide([this] {
            openIAPShopPopupEvent.Invoke(ScreenRoute::Revive);
            SetCoinButtonInteractable(true);
        });
        return;
    }
    // The coins go in the step that revives: a hide that never ends, refused or cut short, costs nothing.
    BasePopup::Hide([this, price] {
        // The price was captured at the tap, so the sum taken is the one that was checked, while
        // the booster is read only now.
        reviveEvent.Invoke(_currentBoosterOnRevive);
        SetCoinButtonInteractable(true);
        Resources().ChangeCoin(-float(price));
    });
}

void RevivePopup::OnRewaredAdCompleted() {
    // This revive leaves the coins alone.
    BasePopup::Hide([this] { reviveEvent.Invoke(_currentBoosterOnRevive); });
}

void RevivePopup::ShowAdsNotLoadedPopup() { switchRouteEvent.Invoke(ScreenRoute::NoInternet); }

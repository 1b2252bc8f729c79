/*
 * Offers one booster at a time and sells it for coins, keeping the offered type as the state that
 * the price, the purchase and the advert reward all read. A request fills the popup; a purchase
 * changes the count, closes the popup and then announces the booster for use. Hammers and magnets
 * leave a credit flag behind, which the next strike reported by the block input turns into a
 * payment. Coins are checked before anything is bought, and too few lead to the shop instead.
 */
#include "Scripts/CoreGameplay/Booster/BuyBoosterPopup.h"

#include <fmt/format.h>

#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "ScrewPuzzle/Boxes/ScrewBoxUI.h"
#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"
#include "Scripts/Data/BoosterDataObserver.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/KitViews/KitText.h"
#include "Scripts/Utility/UIUtil.h"
#include "Theme/Icons.h"

namespace {
using Self = BuyBoosterPopup;
using GameEnum::AssetType;
using GameEnum::BoosterType;

constexpr const char* kSource = "Booster";

std::string NameOf(BoosterType type) { return std::string(EnumName(type)); }

// Gives null for a type beyond the table, so a short table is never read past its end. The pointer
// looks into the vector and must not be kept across a change to it.
template <class T>
const T* At(const std::vector<T>& table, BoosterType type) {
    const size_t index = size_t(type);
    return index < table.size() ? &table[index] : nullptr;
}
}  // namespace

void BuyBoosterPopup::RegisterMoreEvent() {
    // Settled once here and left null until then, which is why Price checks it; the resources
    // holder is chosen afresh at each use instead.
    if (!boosterDataObserver) boosterDataObserver = &SharedAssets::BoosterData();
    // Twice, as it has always been: each request fills the popup twice over, to the same effect.
    EventManager::OnShowBuyBoosterPopupEvent += {this, &Self::ShowBuyBoosterPopup};
    EventManager::OnShowBuyBoosterPopupEvent += {this, &Self::ShowBuyBoosterPopup};
    ScrewBoxUI::showBuyBoosterPopupEvent += {this, &Self::ShowBuyBoosterPopup};
    BlockSelectionInput::breakObjectEvent += {this, &Self::OnConfirmedBreakObject};
    BlockSelectionInput::vacumnEvent += {this, &Self::OnConfirmedVacumn};
    if (buyWithDiamondButton) buyWithDiamondButton->onClick.AddListener(this, &Self::GetWithCoin);
    if (getWithAdsButton) getWithAdsButton->onClick.AddListener(this, &Self::GetWithAds);
}

// Mirrors the registration, including the doubled request handler, so each addition has its
// removal.
void BuyBoosterPopup::UnregisterMoreEvent() {
    EventManager::OnShowBuyBoosterPopupEvent -= {this, &Self::ShowBuyBoosterPopup};
    EventManager::OnShowBuyBoosterPopupEvent -= {this, &Self::ShowBuyBoosterPopup};
    ScrewBoxUI::showBuyBoosterPopupEvent -= {this, &Self::ShowBuyBoosterPopup};
    BlockSelectionInput::breakObjectEvent -= {this, &Self::OnConfirmedBreakObject};
    BlockSelectionInput::vacumnEvent -= {this, &Self::OnConfirmedVacumn};
}

UserResourcesObserver& BuyBoosterPopup::Resources() const {
    return userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared();
}

// Follows the booster on offer at the moment of the call, and is 0 when there is no cost table or
// no entry for the type.
int BuyBoosterPopup::Price() const {
    if (!boosterDataObserver) return 0;
    const int* price = At(boosterDataObserver->BoosterCosts(), _boosterType);
    return price ? *price : 0;
}

// Filling ------------------------------------------------------------------------------------------------------------

void BuyBoosterPopup::ShowBuyBoosterPopup(BoosterType type) {
    // Must be set before the cost text is filled, since Price reads it.
    _boosterType = type;
    if (Image* picture = icon.Get()) {
        // A type without an entry keeps the picture already shown; the titles below behave the
        // same way.
        if (const std::string* sprite = At(boosterSprites, type))
            if (auto* drawn = dynamic_cast<Theme::IconImage*>(picture)) drawn->SetIcon(*sprite);
        if (container) {
            // A panel 800 wide gives a picture 280 wide.
            const float width = kIconWidthShare * container->Size().x;
            // An icon not yet drawn has no picture to measure: the game's icons are all square.
            if (picture->sprite.PixelRect().width > 0)
                UIUtil::SetSizeKeepRatioY(*picture, width);
            else
                picture->Area().SetSize(Vec2(width));
        }
    }
    if (costText) costText->SetText(fmt::format("{}", Price()));
    // Sets the translation key, not finished text.
    if (const std::string* key = At(leanTranslationTitle, type)) KitText::SetKey(title.Get(), *key);
    if (const std::string* key = At(leanTranslationNames, type)) KitText::SetKey(boosterDescription.Get(), *key);
}

// Buying -------------------------------------------------------------------------------------------------------------

void BuyBoosterPopup::GetWithCoin() {
    UserResourcesObserver& resources = Resources();
    // Loaded before the check and the purchase, so both work on the stored amounts.
    resources.Load();
    // A copy, so the rest of the purchase keeps to one type even if a handler of the events raised
    // below refills the popup.
    const BoosterType type = _boosterType;
    const int price = Price();
    // Coins that an earlier purchase has yet to take are not the player's to spend.
    if (!CoinLedger::CanAfford(float(price))) {
        // Nothing has been changed yet at this point, so leaving for the shop needs no undoing.
        Hide();
        openIAPShopPopupEvent.Invoke(GameEnum::ScreenRoute::Booster);
        return;
    }
    // With 500 coins and a price of 100, a hammer raises the count and leaves 500 coins until it
    // strikes, while a freeze drops them to 400 here.
    if (type == BoosterType::Hammer || type == BoosterType::Magnet) {
        resources.ChangeBoosterQuantity(int(type), 1);
        updateBoosterQuantityEvent.Invoke(int(type));
        // The only trace of the debt: PayOnCredit does nothing without it.
        _isBoughtBreakObjectBoosterByCoin = true;
    } else {
        resources.ChangeCoin(-float(price));
        EventManager::DoFireAssetSpend(AssetType::Coins, price, kSource, NameOf(type));
        resources.ChangeBoosterQuantity(int(type), 1);
        // Sent after the change, so listeners receive the reduced amount.
        updateCoinTextEvent.Invoke(resources.UserResources().CoinQuantity());
    }
    // Covers both branches, and comes before the popup closes and the booster is used.
    resources.Save();
    HideAndUse(type);
}

// The event waits for the end of the hide, so the booster starts with the popup out of the way.
// The type is captured by value because the offer may change meanwhile.
void BuyBoosterPopup::HideAndUse(BoosterType type) {
    BasePopup::Hide([type] { useBoosterEvent.Invoke(type); });
}

// Raises the count without touching coins or the credit flag, then takes the same way out as a
// coin purchase.
void BuyBoosterPopup::OnRewaredAdCompleted() {
    Resources().ChangeBoosterQuantity(int(_boosterType), 1);
    HideAndUse(_boosterType);
}

// Changes no count: the unlock is only announced, once the popup has closed.
void BuyBoosterPopup::OnRewaredAdCompletedToUnlockBox() {
    BasePopup::Hide([] { unlockScrewBoxEvent.Invoke(); });
}

void BuyBoosterPopup::ShowAdsNotLoadedPopup() { switchRouteEvent.Invoke(GameEnum::ScreenRoute::NoInternet); }

// Boosters bought on credit ------------------------------------------------------------------------------------------

void BuyBoosterPopup::OnConfirmedBreakObject() { PayOnCredit(); }

// The faction, point and node play no part in the payment, so both kinds of strike share one path.
void BuyBoosterPopup::OnConfirmedVacumn(GameEnum::GameFaction, Vec3, Node*) { PayOnCredit(); }

// Runs at every confirmed hammer or magnet, so strikes from ordinary stock pass through here and
// cost nothing.
void BuyBoosterPopup::PayOnCredit() {
    if (!_isBoughtBreakObjectBoosterByCoin) return;
    const int price = Price();
    UserResourcesObserver& resources = Resources();
    resources.ChangeCoin(-float(price));
    EventManager::DoFireAssetSpend(AssetType::Coins, price, kSource, NameOf(_boosterType));
    updateCoinTextEvent.Invoke(resources.UserResources().CoinQuantity());
    // Cleared so that the following strike is not charged again.
    _isBoughtBreakObjectBoosterByCoin = false;
}

/*
 * Sells one booster at a time in a popup that pauses the game, for coins or for a rewarded advert,
 * and also gives coins for an advert. ShowBuyBoosterPopup stores the booster's type in the refs,
 * and Price and the button actions read it from there, so it has to run before them. Getting the
 * booster adds it to the player's resources, reports it through events and closes the popup
 * through HideView, which resumes the game. Apart from the popup, PayOnCredit charges for a
 * booster taken earlier, once its use is confirmed.
 */
#include "Scripts/UI/KitViews/BoosterView.h"

#include <fmt/format.h>

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Features/Pause/LevelRetry.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Monetization/Ads/AdsManager.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "ScrewPuzzle/Boxes/ScrewBoxUI.h"
#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"
#include "Scripts/Data/BoosterDataObserver.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/KitViews/KitText.h"
#include "Scripts/Utility/UIUtil.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"

namespace {

using GameEnum::AssetType;
using GameEnum::BoosterType;

constexpr const char* kSource = "Booster";

std::string NameOf(BoosterType type) { return std::string(EnumName(type)); }

// Serves both the button's label and the grant, so the player gets the amount that was promised.
// Without a loaded configuration it is 250.
int RewardedCoins() { return Configs::GameConfigs ? Configs::GameConfigs->RewardedVideoCoins : 250; }

// Looks up a per-booster table by the enum's value and returns null past its end: index 4 in a
// table of three entries gives null. Callers can then leave out what a short table doesn't cover.
// The pointer reaches into the vector, so it mustn't outlive a change to it.
template <class T>
const T* At(const std::vector<T>& table, BoosterType type) {
    const size_t index = size_t(type);
    return index < table.size() ? &table[index] : nullptr;
}

/// An advert is watched only when one is ready; otherwise the player is told so and nothing else happens.
AdsManager* ReadyAdverts() {
    AdsManager* ads = AdsManager::Instance();
    // Both a missing manager and an advert that hasn't loaded end in the notification below, so
    // callers just return on null.
    if (ads && ads->IsRewardedAdLoaded()) return ads;
    EventManager::DoFireShowViewEvent({Views::Notification});
    EventManager::DoFireShowNotification("Notification.AdNotAvailableTitle", "Notification.AdNotAvailable");
    return nullptr;
}

std::string Placement(BoosterType type) { return fmt::format("rv_booster_{}", NameOf(type)); }

}  // namespace

// Translates a booster into the asset named in the earn events. The switch has no default, so
// compilers that check enum switches can warn when a new booster isn't handled; a value outside
// the enum comes out as Coins.
AssetType BoosterView::GetAssetTypeFromBoosterType(BoosterType type) {
    switch (type) {
        case BoosterType::FreezeTime: return AssetType::TimeFreeze;
        case BoosterType::Hammer: return AssetType::Hammer;
        case BoosterType::Magnet: return AssetType::Magnet;
        case BoosterType::Rocket: return AssetType::Rocket;
        case BoosterType::LoadoutTime: return AssetType::LoadoutTime;
        case BoosterType::LoadoutRocket: return AssetType::LoadoutRocket;
    }
    return AssetType::Coins;
}

// Life cycle ---------------------------------------------------------------------------------------------------------

void BoosterView::OnEnable() { EventManager::DoFireShowCurrency(Currency::Coins); }

void BoosterView::OnDisable() {
    // Over a level the coin counter goes again with the view; in the menu it stays.
    if (SceneManager::Count() > 1) EventManager::DoFireHideCurrency(Currency::Coins);
}

void BoosterView::RegisterEvents() {
    // These four are registered even without refs, since their handlers check the refs themselves.
    // Two sources can ask for the popup, and both reach the same method.
    EventManager::OnShowBuyBoosterPopupEvent += {this, &BoosterView::ShowBuyBoosterPopup};
    ScrewBoxUI::showBuyBoosterPopupEvent += {this, &BoosterView::ShowBuyBoosterPopup};
    BlockSelectionInput::breakObjectEvent += {this, &BoosterView::OnConfirmedBreakObject};
    BlockSelectionInput::vacumnEvent += {this, &BoosterView::OnConfirmedVacumn};
    if (!_ViewRefs) return;
    // Keeps each listener's id in its own field, because UnregisterEvents removes the clicks by
    // id. A missing button leaves its id untouched.
    auto listen = [this](Handle<Button>& button, ListenerId& id, void (BoosterView::*action)()) {
        if (button) id = button->onClick.AddListener(*this, [this, action] { (this->*action)(); });
    };
    listen(_ViewRefs->closeButton, _close, &BoosterView::HideView);
    listen(_ViewRefs->buyWithDiamondButton, _buy, &BoosterView::GetWithCoin);
    listen(_ViewRefs->getWithAdsButton, _ads, &BoosterView::GetWithAds);
    listen(_ViewRefs->getCoinsWithAdsButton, _coins, &BoosterView::GetCoinsWithAds);
}

void BoosterView::UnregisterEvents() {
    EventManager::OnShowBuyBoosterPopupEvent -= {this, &BoosterView::ShowBuyBoosterPopup};
    ScrewBoxUI::showBuyBoosterPopupEvent -= {this, &BoosterView::ShowBuyBoosterPopup};
    BlockSelectionInput::breakObjectEvent -= {this, &BoosterView::OnConfirmedBreakObject};
    BlockSelectionInput::vacumnEvent -= {this, &BoosterView::OnConfirmedVacumn};
    // The game events are dropped before this check, so they go even when the refs are missing,
    // just as they were added.
    if (!_ViewRefs) return;
    if (_ViewRefs->closeButton) _ViewRefs->closeButton->onClick.RemoveListener(_close);
    if (_ViewRefs->buyWithDiamondButton) _ViewRefs->buyWithDiamondButton->onClick.RemoveListener(_buy);
    if (_ViewRefs->getWithAdsButton) _ViewRefs->getWithAdsButton->onClick.RemoveListener(_ads);
    if (_ViewRefs->getCoinsWithAdsButton) _ViewRefs->getCoinsWithAdsButton->onClick.RemoveListener(_coins);
}

// Guards the button actions and HideView, so a click that arrives once the node is inactive has no
// effect.
bool BoosterView::IsOpen() const { return node().ActiveSelf(); }

// The cost of the type last stored by ShowBuyBoosterPopup, or 0 when there is no observer or its
// table has no entry for that type.
int BoosterView::Price() const {
    if (!_ViewRefs || !_ViewRefs->boosterDataObserver) return 0;
    const int* price = At(_ViewRefs->boosterDataObserver->BoosterCosts(), _ViewRefs->_boosterType);
    return price ? *price : 0;
}

// Filling ------------------------------------------------------------------------------------------------------------

void BoosterView::ShowBuyBoosterPopup(BoosterType type) {
    // HideView fires the matching resume.
    EventManager::DoFirePauseGame();
    if (!_ViewRefs) return;
    BoosterViewRefs& refs = *_ViewRefs;
    // Stored before anything is filled in, because Price() below reads it.
    refs._boosterType = type;
    if (Image* icon = refs.icon.Get()) {
        // Only an IconImage can take an icon by name; any other kind of image keeps its picture.
        if (const std::string* sprite = At(refs.boosterSprites, type))
            if (auto* picture = dynamic_cast<Theme::IconImage*>(icon)) picture->SetIcon(*sprite);
        if (refs.container) {
            // The icon's width follows its container, so boosters with different pictures take up
            // the same width.
            const float width = kIconWidthShare * refs.container->Size().x;
            // An icon not yet drawn has no picture to measure: the game's icons are all square.
            if (icon->sprite.PixelRect().width > 0)
                UIUtil::SetSizeKeepRatioY(*icon, width);
            else
                icon->Area().SetSize(Vec2(width));
        }
    }
    KitText::SetKey(refs.costText.Get(), "BuyBooster.Buy", {fmt::format("{}", Price())});
    if (refs.getCoinsWithAdsButton)
        KitText::SetKey(Theme::LabelOf(*refs.getCoinsWithAdsButton), "BuyBooster.CoinsWithAd",
                        {fmt::format("{}", RewardedCoins())});
    // A type with no entry in the title or description table leaves the text as it was.
    if (const std::string* title = At(refs.leanTranslationTitle, type)) KitText::SetKey(refs.title.Get(), *title);
    if (const std::string* what = At(refs.leanTranslationNames, type))
        KitText::SetKey(refs.boosterDescription.Get(), *what);
}

// Getting a booster --------------------------------------------------------------------------------------------------

void BoosterView::GetWithCoin() {
    if (!_ViewRefs || !IsOpen()) return;
    // Type and price are copied up front, so the payment, the grant and the events agree even if a
    // listener changes the refs meanwhile.
    const BoosterType type = _ViewRefs->_boosterType;
    const int price = Price();
    // The coins leave the record once the counter has counted them down; counting what is already pending, two
    // quick purchases cannot take more than the player has.
    if (!CoinLedger::TrySpend(float(price))) {
        // Too few coins: the shop opens, nothing is granted, and this popup isn't closed.
        EventManager::DoFireShowViewEvent({Views::Shop});
        return;
    }
    CurrencyAnimator::TextAnimation(-price);
    UserResourcesObserver& resources =
        _ViewRefs->userResourcesObserver ? *_ViewRefs->userResourcesObserver : UserResourcesObserver::Shared();
    // The booster is added before any event goes out, so a listener that reads the quantity finds
    // the new one.
    resources.ChangeBoosterQuantity(int(type), 1);
    // The purchase is reported as a pair: the coins spent, naming the booster, and the one booster
    // earned, naming coins as the means.
    EventManager::DoFireAssetSpend(AssetType::Coins, price, kSource, NameOf(type));
    EventManager::DoFireAssetEarn(GetAssetTypeFromBoosterType(type), 1, kSource, "Coins");
    EventManager::DoFireUseBoosterEvent(type);
    EventManager::DoFireUpdateBoosterQuantityEvent(int(type));
    HideView();
}

void BoosterView::GetWithAds() {
    if (!_ViewRefs || !IsOpen()) return;
    AdsManager* ads = ReadyAdverts();
    if (!ads) return;
    // Copied because the advert ends later, and by then the refs may hold another type.
    const BoosterType type = _ViewRefs->_boosterType;
    // The view may be gone by the time the advert ends, so the callback holds a handle and tests
    // it instead of using a bare this. An advert that earned no reward changes nothing and leaves
    // the popup as it was.
    ads->ShowRewardedAd(Placement(type), [self = Handle<BoosterView>(this), type](bool rewarded) {
        if (!rewarded || !self || !self->_ViewRefs) return;
        UserResourcesObserver& resources = self->_ViewRefs->userResourcesObserver
                                               ? *self->_ViewRefs->userResourcesObserver
                                               : UserResourcesObserver::Shared();
        resources.ChangeBoosterQuantity(int(type), 1);
        EventManager::DoFireAssetEarn(GetAssetTypeFromBoosterType(type), 1, kSource, NameOf(type));
        EventManager::DoFireUseBoosterEvent(type);
        self->HideView();
    });
}

// Grants coins rather than the booster and doesn't close the popup, so the player can go on to buy
// with them.
void BoosterView::GetCoinsWithAds() {
    if (!_ViewRefs || !IsOpen()) return;
    AdsManager* ads = ReadyAdverts();
    if (!ads) return;
    // Captures nothing from the view, so the coins are granted even if the popup has gone before
    // the advert ends.
    ads->ShowRewardedAd(Placement(_ViewRefs->_boosterType), [](bool rewarded) {
        if (!rewarded) return;
        const int coins = RewardedCoins();
        // The coins fly to the counter the player is looking at: the shop's when it is on top.
        Vec3 target(0);
        // With another view on top, or no shop counter to aim at, the target stays at zero.
        if (EventManager::DoFireGetTopViewEvent() == int(Views::Shop) && CurrencyAnimator::coinTargetPosShopRef)
            target = CurrencyAnimator::coinTargetPosShopRef->Position();
        CurrencyAnimator::CoinAnimation(target);
        CurrencyAnimator::TextAnimation(coins);
        // Goes through the same ledger that GetWithCoin spends from.
        CoinLedger::Grant(float(coins));
        EventManager::DoFireAssetEarn(AssetType::Coins, coins, kSource, "Rewarded");
        // The shop's text is updated after a delay. The routine belongs to the run's owner and not
        // to this view, so stopping the view's own routines doesn't cancel it.
        Routines::After(
            LevelRetry::RunOwner(), kShopCoinTextSeconds, [coins] { EventManager::DoFireUpdateShopCoinText(coins); },
            true);
    });
}

void BoosterView::HideView() {
    // A second call finds the popup closed and returns, so the resume isn't fired again.
    if (!IsOpen()) return;
    EventManager::DoFireResumeGame();
    EventManager::DoFireHideViewEvent(Views::Booster);
}

// Boosters bought on credit ------------------------------------------------------------------------------------------

void BoosterView::OnConfirmedBreakObject() { PayOnCredit(); }

// The target's details don't matter here: a confirmed vacuum and a confirmed break are paid for in
// the same way.
void BoosterView::OnConfirmedVacumn(GameEnum::GameFaction, Vec3, Node*) { PayOnCredit(); }

// Does nothing unless the flag says a booster is still owed for. The flag is lowered at the end,
// so further confirmations don't charge again for the same booster.
void BoosterView::PayOnCredit() {
    if (!_ViewRefs || !_ViewRefs->_isBoughtBreakObjectBoosterByCoin) return;
    const int price = Price();
    UserResourcesObserver& resources =
        _ViewRefs->userResourcesObserver ? *_ViewRefs->userResourcesObserver : UserResourcesObserver::Shared();
    resources.ChangeCoin(-float(price));
    EventManager::DoFireAssetSpend(AssetType::Coins, price, kSource, NameOf(_ViewRefs->_boosterType));
    // Sent after the coins are taken, so the counter gets the reduced total.
    EventManager::DoFireUpdateCoinTextEvent(resources.userResources.coinQuantity);
    _ViewRefs->_isBoughtBreakObjectBoosterByCoin = false;
}

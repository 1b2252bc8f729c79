#pragma once

#include <string>
#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class BoosterDataObserver;
class Button;
class Image;
class Node;
class Text;
class UserResourcesObserver;

/// The older screens' offer of a booster that is out of stock (route Booster): one for coins, or one for a rewarded
/// advert. It hears the same request as the buy-booster view, twice over, and fills in whether it stands open or not.
///
/// A hammer or a magnet bought for coins is paid only when it strikes: the count goes up at once and the price
/// leaves the coins at the next confirmed hammer or magnet. Any other booster is paid at once. A booster bought
/// here is announced as used once the popup has closed.
class BuyBoosterPopup : public BasePopup {
public:
    /// How much of the panel's width the booster's picture takes.
    static constexpr float kIconWidthShare = 0.35f;

    Handle<Button> buyWithDiamondButton;
    Handle<Button> getWithAdsButton;
    Handle<Image> icon;
    /// The bare price.
    Handle<Text> costText;
    /// Set by translation key.
    Handle<Text> title;
    Handle<Text> boosterDescription;
    /// Pictures, title keys and description keys, by BoosterType.
    std::vector<std::string> boosterSprites;
    std::vector<std::string> leanTranslationTitle;
    std::vector<std::string> leanTranslationNames;
    /// The shared holders unless a builder sets others.
    UserResourcesObserver* userResourcesObserver = nullptr;
    BoosterDataObserver* boosterDataObserver = nullptr;

    /// A booster was bought here and the popup has closed: it is to be used now.
    static inline Event<GameEnum::BoosterType> useBoosterEvent;
    /// The screw puzzle's box unlock for an advert.
    static inline Event<> unlockScrewBoxEvent;
    /// Too few coins: the older shop opens, to come back to this route.
    static inline Event<GameEnum::ScreenRoute> openIAPShopPopupEvent;
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;
    /// A booster's count changed, by its index.
    static inline Event<int> updateBoosterQuantityEvent;
    /// The coins after a payment.
    static inline Event<float> updateCoinTextEvent;

    /// Offers booster `type`: picture, price, title and description.
    void ShowBuyBoosterPopup(GameEnum::BoosterType type);
    /// Buys the offered booster for coins, or sends the player to the shop when they are too few.
    void GetWithCoin();
    /// The advert buttons do nothing in this popup.
    void GetWithAds() {}
    void UnlockScrewBoxWithAds() {}
    /// A rewarded advert's booster: counted, then used once the popup has closed.
    void OnRewaredAdCompleted();
    void OnRewaredAdCompletedToUnlockBox();
    void ShowAdsNotLoadedPopup();
    /// A hammer or magnet has struck: the price of one bought on credit leaves the coins now.
    void OnConfirmedBreakObject();
    void OnConfirmedVacumn(GameEnum::GameFaction faction, Vec3 point, Node* ignore);

    GameEnum::BoosterType OfferedBooster() const { return _boosterType; }
    bool IsBoughtOnCredit() const { return _isBoughtBreakObjectBoosterByCoin; }
    int Price() const;

protected:
    void RegisterMoreEvent() override;
    void UnregisterMoreEvent() override;

private:
    UserResourcesObserver& Resources() const;
    void PayOnCredit();
    void HideAndUse(GameEnum::BoosterType type);

    GameEnum::BoosterType _boosterType = GameEnum::BoosterType::FreezeTime;
    bool _isBoughtBreakObjectBoosterByCoin = false;
};

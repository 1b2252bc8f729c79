#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class BoosterDataObserver;
class Button;
class Text;
class UserResourcesObserver;

/// The older screens' offer to continue a lost level for coins. Its price is the last booster price. Closed in any
/// other way than a revive or a trip to the shop (its close button, a press outside, another route), it hands the
/// loss on to the lose popup once it has gone.
///
/// A revive is paid in the step that announces it, once the popup has gone: a hide refused during a transition, or
/// a popup that goes before its hide ends, revives nothing and takes nothing.
class RevivePopup : public BasePopup {
public:
    Handle<Button> reviveByDiamondButton;
    /// Does nothing: no advert revive is wired to this popup.
    Handle<Button> reviveByAdsButton;
    Handle<Text> costText;
    /// The shared holders unless a builder sets others.
    UserResourcesObserver* userResourcesObserver = nullptr;
    BoosterDataObserver* boosterDataObserver = nullptr;

    /// The player continues the level; the booster handed in with the loss rides along.
    static inline Event<GameEnum::BoosterType> reviveEvent;
    /// The player turned the revive down: the lose popup opens.
    static inline Event<> reviveRefusedEvent;
    /// Too few coins: the older shop opens, to come back to this route.
    static inline Event<GameEnum::ScreenRoute> openIAPShopPopupEvent;
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;

    /// Opens the popup for a lost level.
    void ShowRevivePopup(GameEnum::BoosterType boosterType);
    /// Closes the popup as a refusal.
    void Hide() override;
    using BasePopup::Hide;
    /// Continues for coins, or sends the player to the shop.
    void ReviveByDiamond();
    void ReviveByAds() {}
    void OnRewaredAdCompleted();
    void ShowAdsNotLoadedPopup();

    /// The price of a revive: the last booster price.
    int Price() const;
    GameEnum::BoosterType BoosterOnRevive() const { return _currentBoosterOnRevive; }

protected:
    void RegisterMoreEvent() override;
    void MoreActionInAwake() override;
    void MoreActionOnDestroy() override;

private:
    UserResourcesObserver& Resources() const;
    void SetCoinButtonInteractable(bool interactable);

    GameEnum::BoosterType _currentBoosterOnRevive = GameEnum::BoosterType::FreezeTime;
};

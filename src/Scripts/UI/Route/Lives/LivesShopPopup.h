#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class Button;
class Text;
class UserResourcesObserver;

/// The older screens' lives shop: one life for 100 coins. A player short of coins is sent to the older shop, which
/// brings this popup back when it closes. A replay that waited for a life goes on once the life is bought.
class LivesShopPopup : public BasePopup {
public:
    static constexpr int kRefillCost = 100;

    /// A life was bought: +1. The life is already on the lives record when this is raised.
    static inline Event<int> changeLivesNumberEvent;
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;
    /// A replay that waited for a life can go on.
    static inline Event<> runPendingReplayCommandEvent;
    /// Sends the player to the older shop for coins, with this popup's route to come back to.
    static inline Event<GameEnum::ScreenRoute> openIAPShopPopupEvent;

    Handle<Button> refillByAdsButton;
    Handle<Button> refillByCoinButton;
    Handle<Text> currentLivesText;
    /// The player's resources; the game's one holder when left unset.
    UserResourcesObserver* userResourcesObserver = nullptr;

    using BasePopup::Show;
    /// Opens with the saved lives shown.
    void Show(Action onCompletedAction) override;
    /// Buys a life for 100 coins, or sends the player to the shop.
    void RefillByCoin();
    /// The advert refill offers nothing.
    void RefillByAds() {}
    /// What a finished advert would give: closes and adds the life.
    void OnRewaredAdCompletedToRefillLives();
    /// Tells the player that no advert is ready.
    void ShowAdsNotLoadedPopup();

protected:
    void MoreActionInAwake() override;

private:
    void ActualRefill();
    UserResourcesObserver& Resources() const;
};

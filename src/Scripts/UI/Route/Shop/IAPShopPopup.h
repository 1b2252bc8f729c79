#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class CanvasGroup;
class ScrollRect;
class UIRect;

/// The older shop: a list of packages and, below them, the coins. The coin counter opens it plainly; a popup that
/// sends the player here to buy coins opens it scrolled down to the coins, and when the shop closes it asks for that
/// popup's route again, so the player comes back to it. It fades out while a purchase's earnings are shown over it.
class IAPShopPopup : public BasePopup {
public:
    /// The shop has closed: the route to return to.
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;

    /// The multiple of the distance from the first package to the first coins that the list scrolls by.
    static constexpr float kScrollShare = 0.9f;
    /// Seconds of the fade while the earnings are shown.
    static constexpr float kFadeSeconds = 0.3f;

    Handle<ScrollRect> scrollRect;
    /// The whole popup, faded while the earnings are shown.
    Handle<CanvasGroup> popupCanvasGroup;
    Handle<UIRect> scrollContent;
    Handle<UIRect> firstPackRT;
    Handle<UIRect> firstCoinPackRT;
    float scrollToCoinPackDuration = 0.5f;

    using BasePopup::Show;
    void Show(Action onCompletedAction) override;
    /// Closes, then asks for the route the shop was last opened from.
    void Hide() override;
    /// Opens scrolled to the coins, for a popup whose route `prevRoute` is to come back when the shop closes.
    void ShowAndScrollToCoinPack(GameEnum::ScreenRoute prevRoute);
    /// Fades out while the earnings are shown (true) and back in after (false).
    void OnResourcesEarnPopupShown(bool isShow);

    GameEnum::ScreenRoute PrevRoute() const { return _prevRoute; }

protected:
    void RegisterMoreEvent() override;
    void UnregisterMoreEvent() override;

private:
    void OpenPlainly() { Show(); }
    void SetVerticalScrolling(bool on);

    GameEnum::ScreenRoute _prevRoute = GameEnum::ScreenRoute::Waiting;
};

/*
 * Opens the shop either plainly or scrolled to its coins, depending on which event asked for it,
 * and fades it around the earnings popup. The route given on a scrolled opening is kept until
 * closing, when it is sent out for the listeners to switch back to.
 */
#include "Scripts/UI/Route/Shop/IAPShopPopup.h"

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Booster/BuyBoosterPopup.h"
#include "Scripts/UI/Route/Lives/LivesShopPopup.h"
#include "Scripts/UI/Route/Popups/ResourceEarnPopup.h"
#include "Scripts/UI/Route/Popups/RevivePopup.h"
#include "Scripts/UI/Widgets/CoinContainerUI.h"

void IAPShopPopup::RegisterMoreEvent() {
    BuyBoosterPopup::openIAPShopPopupEvent += {this, &IAPShopPopup::ShowAndScrollToCoinPack};
    RevivePopup::openIAPShopPopupEvent += {this, &IAPShopPopup::ShowAndScrollToCoinPack};
    LivesShopPopup::openIAPShopPopupEvent += {this, &IAPShopPopup::ShowAndScrollToCoinPack};
    ResourceEarnPopup::showResourcesEarnPopupEvent += {this, &IAPShopPopup::OnResourcesEarnPopupShown};
    CoinContainerUI::goToIAPShopEvent += {this, &IAPShopPopup::OpenPlainly};
}

// Mirrors the registrations one for one; the events are static and outlive the popup, so a new one
// above needs its removal here.
void IAPShopPopup::UnregisterMoreEvent() {
    BuyBoosterPopup::openIAPShopPopupEvent -= {this, &IAPShopPopup::ShowAndScrollToCoinPack};
    RevivePopup::openIAPShopPopupEvent -= {this, &IAPShopPopup::ShowAndScrollToCoinPack};
    LivesShopPopup::openIAPShopPopupEvent -= {this, &IAPShopPopup::ShowAndScrollToCoinPack};
    ResourceEarnPopup::showResourcesEarnPopupEvent -= {this, &IAPShopPopup::OnResourcesEarnPopupShown};
    CoinContainerUI::goToIAPShopEvent -= {this, &IAPShopPopup::OpenPlainly};
}

void IAPShopPopup::Show(Action onCompletedAction) { BasePopup::Show(std::move(onCompletedAction)); }

void IAPShopPopup::Hide() {
    // The route goes out from the completion callback, so the screen being returned to is not
    // asked for before the closing is done.
    BasePopup::Hide([this] { switchRouteEvent.Invoke(_prevRoute); });
}

void IAPShopPopup::SetVerticalScrolling(bool on) {
    if (scrollRect) scrollRect->vertical = on;
}

void IAPShopPopup::ShowAndScrollToCoinPack(GameEnum::ScreenRoute prevRoute) {
    // Dragging is off during the opening and the glide so that the finger does not fight the
    // tween; each way out of the callback must turn it on again.
    SetVerticalScrolling(false);
    Show([this] {
        if (!scrollContent || !firstPackRT || !firstCoinPackRT) return SetVerticalScrolling(true);
        // Rows further down have a smaller y, so the difference is positive and moves the content
        // up: packages at -100 and coins at -900 give 800 * 0.9 = 720.
        const float y =
            (firstPackRT->node().LocalPosition().y - firstCoinPackRT->node().LocalPosition().y) * kScrollShare;
        _tweens.push_back(Tween::LocalPositionY(scrollContent->node(), y, scrollToCoinPackDuration).OnComplete([this] {
            SetVerticalScrolling(true);
        }));
    });
    _prevRoute = prevRoute;
}

void IAPShopPopup::OnResourcesEarnPopupShown(bool isShow) {
    if (!popupCanvasGroup) return;
    Handle<CanvasGroup> group = popupCanvasGroup;
    _tweens.push_back(Tween::Virtual(*this, isShow ? 1.f : 0.f, isShow ? 0.f : 1.f, kFadeSeconds, [group](float a) {
        if (group) group->alpha = a;
    }));
}

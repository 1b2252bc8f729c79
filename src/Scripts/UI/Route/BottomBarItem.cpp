/*
 * Links one tab to the marker and to the page routes. Choosing the tab raises its route and then
 * asks the bar to glide its marker to the tab's x; the bar's position events come back through
 * OnSwipe and set the glow. The tab and the marker compare local x values directly, so both must
 * be placed in the same coordinate space.
 */
#include "Scripts/UI/Route/BottomBarItem.h"

#include <cmath>

#include "Kit/Sounds/SoundsController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/Vector2Variable.h"
#include "Scripts/UI/Route/BottomBar.h"
#include "Scripts/UI/Route/Lives/LivesShopPopup.h"
#include "Scripts/UI/Widgets/CoinContainerUI.h"

namespace {
// The glow is sized for a bar of three tabs, whatever the bar holds.
constexpr float kGlowTabs = 3;
}  // namespace

void BottomBarItem::OnCreate() {
    BottomBar::setHighlightPositionEvent += {this, &BottomBarItem::OnSwipe};
    CoinContainerUI::goToIAPShopEvent += {this, &BottomBarItem::GoToIAPShop};
    LivesShopPopup::openIAPShopPopupEvent += {this, &BottomBarItem::OpenIAPShop};
    if (selectButton) selectButton->onClick.AddListener(this, &BottomBarItem::Select);
    const Vector2Variable& size =
        canvasSizeOfReferenceDevice ? *canvasSizeOfReferenceDevice : SharedAssets::ReferenceCanvasSize();
    // This slot is the distance over which the glow fades, and is kept apart from the bar's own
    // slot, which follows its number of tabs.
    _slotSize = size.value.x / kGlowTabs;
    if (iconRT) _iconInitialPosition = iconRT->node().LocalPosition();
}

void BottomBarItem::OnDestroy() {
    BottomBar::setHighlightPositionEvent -= {this, &BottomBarItem::OnSwipe};
    CoinContainerUI::goToIAPShopEvent -= {this, &BottomBarItem::GoToIAPShop};
    LivesShopPopup::openIAPShopPopupEvent -= {this, &BottomBarItem::OpenIAPShop};
}

void BottomBarItem::OnSwipe(float highlightPosition) {
    if (!activeState) return;
    const float x = TabX();
    float glow = 0;
    // A negative product means tab and marker lie on opposite sides of the middle. A tab at x = 0
    // always gives zero, so the middle tab responds to both sides.
    if (x * highlightPosition >= 0 && _slotSize > 0) {
        const float distance = std::abs(highlightPosition - x) / _slotSize;
        if (distance <= 1) glow = 1 - distance;
    }
    // The glow from 0 to 1 is mapped to 0.5 to 1. With a slot of 300 and a tab at 300, a marker at
    // 150 is half a slot away, so the glow is 0.5 and the level 0.75, used for both opacity and
    // scale.
    const float level = 0.5f + 0.5f * glow;
    activeState->SetAlpha(level);
    activeState->node().SetLocalScale(level);
}

void BottomBarItem::Select() {
    SoundsController::PlaySound(SoundType::ButtonClick);
    SelectWithoutSound();
}

void BottomBarItem::SelectWithoutSound() {
    switchRouteEvent.Invoke(route);
    moveBottomBarHighlightEvent.Invoke(TabX());
}

void BottomBarItem::GoToIAPShop() {
    // Every tab hears the request, so the route test keeps the others still. It goes through the
    // silent path because no tab was pressed.
    if (route == GameEnum::ScreenRoute::IAPShop) SelectWithoutSound();
}

void BottomBarItem::OpenIAPShop(GameEnum::ScreenRoute) {
    if (route == GameEnum::ScreenRoute::IAPShop) SelectWithoutSound();
}

float BottomBarItem::TabX() const { return container ? container->node().LocalPosition().x : 0.f; }

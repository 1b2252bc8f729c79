/*
 * Drives one page of a pager strip from route events raised by three sources. A matching route
 * switches the content on and sends the page's resting x to the pager, while any other route
 * merely clears the shown flag. Content goes off separately, when the strip reports its position
 * and the page proves too far away. Both paths depend on the container position read in OnCreate
 * or replaced through SetInitialPosition.
 */
#include "Scripts/UI/Route/UIScreen.h"

#include <cmath>

#include "Kit/UIView/IWendrelUIAnimation.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/Vector2Variable.h"
#include "Scripts/UI/Route/BottomBarItem.h"
#include "Scripts/UI/Route/MenuScreen.h"
#include "Scripts/UI/Route/SwipingScreen.h"
#include "Scripts/UI/Route/SwitchRouteButton.h"

void UIScreen::OnCreate() {
    SwitchRouteButton::switchRouteEvent += {this, &UIScreen::OnRouteSwitched};
    BottomBarItem::switchRouteEvent += {this, &UIScreen::OnRouteSwitched};
    SwipingScreen::hideOutsideScreenEvent += {this, &UIScreen::HideOutsideScreen};
    MenuScreen::switchRouteEvent += {this, &UIScreen::OnRouteSwitched};
    RegisterMoreEvent();
    if (container) _initialContainerPosititon = container->node().LocalPosition();
    _transitionAnimation = node().Get<IWendrelUIAnimation>();
    node().SetActive(isRouteActiveFromStart);
    // Runs last so that an override has the final say on the active state set just above.
    MoreActionInAwake();
}

void UIScreen::OnDestroy() {
    SwitchRouteButton::switchRouteEvent -= {this, &UIScreen::OnRouteSwitched};
    BottomBarItem::switchRouteEvent -= {this, &UIScreen::OnRouteSwitched};
    SwipingScreen::hideOutsideScreenEvent -= {this, &UIScreen::HideOutsideScreen};
    MenuScreen::switchRouteEvent -= {this, &UIScreen::OnRouteSwitched};
    UnregisterMoreEvent();
}

void UIScreen::OnRouteSwitched(GameEnum::ScreenRoute switchedRoute) {
    if (switchedRoute == route)
        Show();
    else
        Hide();
}

void UIScreen::Show() {
    if (content) content->node().SetActive(true);
    moveSwipingScreenEvent.Invoke(_initialContainerPosititon.x);
    _isShown = true;
}

void UIScreen::Hide() { _isShown = false; }

void UIScreen::HideOutsideScreen(float swipingScreenPositionX) {
    // With a page width of 1080 and a slot at 1080, a strip at -1080 gives 0 (centred), at 0 gives
    // 1080 (next door, still on) and at 1080 gives 2160 (off).
    if (content)
        content->node().SetActive(std::abs(_initialContainerPosititon.x + swipingScreenPositionX) <= PageWidth());
}

void UIScreen::SetInitialPosition(Vec3 position) {
    if (container) container->node().SetLocalPosition(position);
    _initialContainerPosititon = position;
}

float UIScreen::PageWidth() const {
    const Vector2Variable& size =
        canvasSizeOfReferenceDevice ? *canvasSizeOfReferenceDevice : SharedAssets::ReferenceCanvasSize();
    return size.value.x;
}

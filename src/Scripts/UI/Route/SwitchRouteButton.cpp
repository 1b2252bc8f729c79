/*
 * Pressing a button raises one static event that reaches all the live switch-route buttons, the
 * pressed one included. Each compares the route with its own and moves and tints itself to match,
 * so no button needs to know the others.
 */
#include "Scripts/UI/Route/SwitchRouteButton.h"

#include "PartnerKit/Tween/WendrelTween.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Utility/CommonUtil.h"

namespace {
TweenHandle TintGraphic(Graphic& graphic, Vec4 color, float seconds) {
    return Tween::To(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Vec4 c) { graphic.color = c; }, color, seconds);
}
}  // namespace

void SwitchRouteButton::OnCreate() {
    switchRouteEvent += {this, &SwitchRouteButton::OnRouteSwitched};
    if (button) button->onClick.AddListener(this, &SwitchRouteButton::SwitchRoute);
    // The resting place is read once, before any move; targets are measured from it, so repeated
    // presses do not make the icon climb.
    if (iconRT) _iconInitialPosition = iconRT->node().LocalPosition();
}

void SwitchRouteButton::OnDestroy() {
    switchRouteEvent -= {this, &SwitchRouteButton::OnRouteSwitched};
    CommonUtil::StopAllTweens(_tweens);
}

void SwitchRouteButton::SwitchRoute() { switchRouteEvent.Invoke(route); }

void SwitchRouteButton::OnRouteSwitched(GameEnum::ScreenRoute switchedRoute) {
    const bool entering = switchedRoute == route;
    if (iconRT) {
        Vec3 to = _iconInitialPosition;
        // An icon 100 units high rises by 0.2 * 100 = 20.
        if (entering) to.y += kRaiseShare * iconRT->Size().y;
        Wendrel::Util::WendrelTween::LocalPositionAsync(*iconRT, to, kMoveSeconds);
    }
    Tint(entering ? kActiveColor : kIdleColor);
}

void SwitchRouteButton::Tint(Vec4 color) {
    // Finished tweens are dropped before new ones are added, or the list would grow with each
    // route switch.
    std::erase_if(_tweens, [](const TweenHandle& t) { return !t.IsAlive(); });
    if (icon) _tweens.push_back(TintGraphic(*icon, color, kMoveSeconds));
    if (text) _tweens.push_back(TintGraphic(*text, color, kMoveSeconds));
}

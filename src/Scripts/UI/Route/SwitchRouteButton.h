#pragma once

#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Data/GameEnum.h"

class Button;
class Image;
class Text;
class UIRect;

/// A button that switches the older screens to its route. While its route is the current one its icon stands
/// raised and it is tinted red; it settles back, white, when another switch-route button is pressed.
class SwitchRouteButton : public Component {
public:
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr float kRaiseShare = 0.2f;
    static constexpr Vec4 kActiveColor{1, 0, 0, 1};
    static constexpr Vec4 kIdleColor{1, 1, 1, 1};

    Handle<Button> button;
    Handle<UIRect> iconRT;
    Handle<Image> icon;
    Handle<Text> text;
    GameEnum::ScreenRoute route = GameEnum::ScreenRoute::Waiting;

    /// A switch-route button was pressed: every popup and page answers to its route.
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;

    void SwitchRoute();
    /// Its own route raises and reddens it; any other settles it.
    void OnRouteSwitched(GameEnum::ScreenRoute switchedRoute);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Tint(Vec4 color);

    Vec3 _iconInitialPosition{0};
    std::vector<TweenHandle> _tweens;
};

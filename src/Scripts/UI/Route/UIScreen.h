#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class IWendrelUIAnimation;
class UIRect;
class Vector2Variable;

/// A full-width page of the older menu's pager. It answers to its route: the route of a tab or a switch-route
/// button brings the pager to it. Its content stays switched on only while the page is on screen or next to it.
class UIScreen : public Component {
public:
    /// The page; its local x is its slot in the pager's strip (0, -W, +W ...).
    Handle<UIRect> container;
    /// What the page shows, switched off while the page is out of view.
    Handle<UIRect> content;
    /// The reference device's canvas, whose width W is one page; the shared one when left unset.
    Vector2Variable* canvasSizeOfReferenceDevice = nullptr;
    GameEnum::ScreenRoute route = GameEnum::ScreenRoute::Waiting;
    /// The screen's own node stays active when the scene starts; pages of the pager need it.
    bool isRouteActiveFromStart = false;

    /// Asks the pager to bring the page whose slot is at this x into view.
    static inline Event<float> moveSwipingScreenEvent;

    UIRect* Container() const { return container.Get(); }

    /// Its own route shows the screen; any other hides it.
    void OnRouteSwitched(GameEnum::ScreenRoute switchedRoute);
    /// Switches the content on and asks the pager for this page.
    virtual void Show();
    /// Only forgets that it is the current page; nothing is switched off.
    virtual void Hide();
    /// Keeps the content on while the page is within one page of the screen, the strip standing at this x.
    void HideOutsideScreen(float swipingScreenPositionX);
    /// Puts the page at this slot and remembers it as its own.
    void SetInitialPosition(Vec3 position);

    bool IsShown() const { return _isShown; }
    Vec3 InitialPosition() const { return _initialContainerPosititon; }

protected:
    virtual void RegisterMoreEvent() {}
    virtual void UnregisterMoreEvent() {}
    virtual void MoreActionInAwake() {}

    void OnCreate() override;
    void OnDestroy() override;

    /// W, the width of one page.
    float PageWidth() const;

    Vec3 _initialContainerPosititon{0};
    IWendrelUIAnimation* _transitionAnimation = nullptr;
    bool _isShown = false;
};

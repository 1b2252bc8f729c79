#pragma once

#include <functional>
#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Data/GameEnum.h"

class Button;
class IWendrelUIAnimation;
class UIRect;

/// A popup of the older screens: placed in its scene, it opens when a route event names its own route and closes
/// when one names any other, so opening one popup closes whichever other was open. Every popup of that layer
/// derives from it and adds its own buttons and events through the hooks below.
///
/// A popup is closed, opening, open or closing. Show is taken when closed or open (an open popup replays its
/// opening), Hide only when open; whatever arrives during a transition is dropped, route events included.
class BasePopup : public Component {
public:
    using Action = std::function<void()>;

    /// The panel: a press outside it closes the popup.
    Handle<UIRect> container;
    /// Closes the popup; may be empty.
    Handle<Button> closeButton;
    GameEnum::ScreenRoute route = GameEnum::ScreenRoute::Waiting;
    /// The popup stands open when its scene starts.
    bool isRouteActiveFromStart = false;
    /// A press outside the panel closes the popup; subclasses switch it at run time.
    bool isAbleToHideOnClickOutside = true;

    /// Raised by every accepted show, after its transition has started; the dimmed background hears it.
    static inline Event<> popupShowEvent;
    /// Raised by every accepted hide, with or without a transition.
    static inline Event<> popupHideEvent;
    /// False at the end of every accepted show, true at the end of every accepted hide: whatever follows the
    /// player's swipes stops while a popup stands. The listeners keep only the last value.
    static inline Event<bool> enableSwipingScreenEvent;

    void Show() { Show(Action{}); }
    virtual void Show(Action onCompletedAction);
    virtual void Hide(Action onCompletedAction);
    virtual void Hide();
    /// Closes the popup without its transition.
    virtual void HideImmediately();

    /// Its own route opens the popup; any other closes it.
    void OnRouteSwitched(GameEnum::ScreenRoute switchedRoute);
    /// Closes the popup if this frame's first press fell outside its panel.
    void HideOnClickOutside();

    bool IsShown() const { return _isShown; }
    bool IsInTransition() const { return _isInTransition; }

protected:
    virtual void RegisterMoreEvent() {}
    virtual void UnregisterMoreEvent() {}
    virtual void MoreActionInAwake() {}
    virtual void MoreActionOnDestroy() {}
    /// Called after every hide has started.
    virtual void AfterHide() {}

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    /// Tweens that subclasses start; all of them stop when the popup goes.
    std::vector<TweenHandle> _tweens;

private:
    void SubscribeRoutes(bool subscribe);

    IWendrelUIAnimation* _transitionAnimation = nullptr;
    bool _isShown = false;
    bool _isInTransition = false;
};

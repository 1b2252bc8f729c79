#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"

class UIRect;
class UIScreen;
class Vector2Variable;

/// The older menu's pager: a strip of full-width pages that follows horizontal swipes and comes to rest on the
/// page it was dragged more than half way into, or glides to the page a tab asks for. The shop page lies left of the
/// home page and the third page right of it. Swipes are ignored while a popup stands and while a glide runs.
class SwipingScreen : public Component {
public:
    static constexpr float kMoveSeconds = 0.3f;

    /// The strip that holds the pages.
    Handle<UIRect> container;
    Handle<UIScreen> iapShopScreen;
    Handle<UIScreen> leaderboardScreen;
    /// The canvas measures; the pager has no use for them.
    Vector2Variable* canvasSize = nullptr;
    /// The reference device's canvas, whose width W is one page; the shared one when left unset.
    Vector2Variable* canvasSizeOfReferenceDevice = nullptr;
    /// How many pages the strip holds.
    int screenNumber = 3;

    /// The strip stands at this x: the pages decide whether they are in view.
    static inline Event<float> hideOutsideScreenEvent;

    /// Moves the strip by the swipe's x, in canvas units, unless that would take it more than half the strip off
    /// centre.
    void OnSwipe(Vec2 direction);
    /// The finger has lifted: the strip glides to the page it is more than half way into.
    void OnStopSwiping();
    /// Glides the strip so that the page at `positionX` is in view.
    void MoveSwipingScreen(float positionX);
    void EnableSwiping(bool flag) { _isEnabledSwiping = flag; }

    bool IsSwitchingByTap() const { return _isSwitchingByTap; }
    bool IsEnabledSwiping() const { return _isEnabledSwiping; }
    float StripX() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// The swipe gesture's step, in screen pixels.
    void OnGestureSwipe(Vec2 pixels);
    float PageWidth() const;
    void GlideTo(float x, bool byTap);

    bool _isSwitchingByTap = false;
    bool _isEnabledSwiping = true;
    TweenHandle _stripTween;
};

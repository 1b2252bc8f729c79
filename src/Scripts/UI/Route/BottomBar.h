#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"

class UIRect;
class Vector2Variable;

/// The older menu's bottom bar: a marker under the current tab that follows the pager's swipes (one tab per page,
/// against the swipe), comes to rest under a tab when the finger lifts, and glides to a tab when one is chosen.
class BottomBar : public Component {
public:
    static constexpr float kMoveSeconds = 0.3f;

    /// The marker under the current tab.
    Handle<UIRect> highlight;
    /// The reference device's canvas, whose width W the tabs share; the shared one when left unset.
    Vector2Variable* canvasSizeOfReferenceDevice = nullptr;
    /// How many tabs share the bar.
    int screenNumber = 3;

    /// The marker stands at this x: the tabs glow by how near it is.
    static inline Event<float> setHighlightPositionEvent;

    /// Moves the marker against the swipe's x (canvas units), a tab for every page, within the bar.
    void OnSwipe(Vec2 direction);
    /// The finger has lifted: the marker glides under the tab it is more than half way to.
    void OnStopSwiping();
    /// Glides the marker to a chosen tab at `positionX`.
    void MoveBottomBarHighlight(float positionX);
    void EnableSwiping(bool flag) { _isEnabledSwiping = flag; }

    float HighlightX() const;
    bool IsSwitchingByTap() const { return _isSwitchingByTap; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnGestureSwipe(Vec2 pixels);
    float BarWidth() const;
    void SetHighlightX(float x);
    TweenHandle GlideTo(float x);

    float _slotSize = 0;
    bool _isSwitchingByTap = false;
    bool _isEnabledSwiping = true;
    TweenHandle _highlightTween;
};

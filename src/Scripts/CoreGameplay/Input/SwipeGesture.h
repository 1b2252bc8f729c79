#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

/// Turns a one-finger drag into swipe steps for what pages or turns by swiping: each frame in which the finger has
/// gone at least `threshold` pixels from where the last step ended reports that step, so slow movements add up,
/// and lifting the finger after a swipe reports its end once. A second finger ends the swipe too.
///
/// It pauses while a popup stands over a level, while the zoom changes and while a lesson asks it to.
class SwipeGesture : public Component {
public:
    /// Seconds TemporaryDisableSwipe keeps swiping off.
    static constexpr float kTemporaryDisableSeconds = 1;

    /// The shortest step reported, in screen pixels.
    float threshold = 10;

    /// A step of the finger in screen pixels (y up).
    static inline Event<Vec2> swipeGestureEvent;
    /// The finger that swiped has lifted, or been joined by another.
    static inline Event<> stopSwipeGestureEvent;

    /// Follows swipes (true) or ignores them.
    void EnableSwiping(bool flag) { _isDisabled = !flag; }
    /// Switches swiping off now and back on a second later; `value` is not used.
    void TemporaryDisableSwipe(bool value);
    /// Whether an interface element lies under the pointer.
    static bool IsClickOnUI();

    bool IsDisabled() const { return _isDisabled; }
    Vec2 LastStep() const { return _moveDirection; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    Vec2 _moveDirection{0};
    Vec2 _lastPosition{0};
    bool _isLastPositionExist = false;
    bool _isDisabled = false;
    bool _isSwipingLastFrame = false;
};

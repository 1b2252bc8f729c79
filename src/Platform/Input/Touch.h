#pragma once

#include "Platform/Core/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen during this frame. A finger that comes down and lifts within one frame is still seen
/// Began in that frame and Ended in the next, so that no game misses a quick tap.
struct Touch {
    int fingerId = 0;
    /// Where the finger is, in screen pixels from the bottom-left corner, y up: what the game's rays and drags use.
    Vec2 position{0};
    /// The same point in pixels from the top-left corner, y down, as the window and playtest report it.
    Vec2 windowPosition{0};
    /// How far the finger went since the previous frame, in screen pixels (y up); zero when it did not move.
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
    /// 1 for a first tap, 2 for a quick second tap near the first, and so on.
    int tapCount = 1;
    /// Real seconds (Time::RealNow) of the last event of this finger.
    double time = 0;
    /// Set by the interface when the finger came down on one of its elements; kept for the life of the touch.
    bool overUI = false;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

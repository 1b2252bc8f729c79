#pragma once

#include "Platform/UI/ScrollRect.h"

/// The pager's touch area: a scroll view that reports when a drag begins and ends but never moves its content with
/// the finger, so the pager's snapping alone moves the panels.
class ScrollRectNoDrag : public ScrollRect {
public:
    ScrollRectNoDrag() {
        movementType = Movement::Unrestricted;
        inertia = false;
    }

    /// Kept with the scroll view; nothing reads it.
    bool AllowControl = false;

    void OnDrag(PointerEventData&) override {}
};

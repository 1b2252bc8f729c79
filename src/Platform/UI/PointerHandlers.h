#pragma once

#include "Platform/Core/Math.h"

class Node;

/// One touch (or the mouse) as the app hands it to the interface: pixels from the top left of the window.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };
    int finger = 0;
    Vec2 position{0};
    Phase phase = Phase::Down;
};

/// What a handler learns about the pointer that reached it. Positions are window pixels from the top left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0};
    /// The movement since the previous event of this pointer.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// 1 for a single tap, 2 for a double tap, and so on.
    int clickCount = 0;
    /// True once the pointer has moved past the drag threshold.
    bool dragging = false;
    /// The node the pointer went down on (the hit graphic's), and the node under it now.
    Node* pressedNode = nullptr;
    Node* hoveredNode = nullptr;
};

// A component that implements one of these hears that event when it is the first of its kind at or above the node
// that the pointer hit.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Sent to the handler that heard the press, wherever the pointer is released.
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// A press and release on the same handler, with no drag between.
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    /// The pointer went down on something this handler could drag (a scroll view stops gliding here).
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

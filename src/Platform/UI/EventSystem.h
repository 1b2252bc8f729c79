#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/UI/PointerHandlers.h"

class Graphic;
class InputField;
class Node;

/// Takes touches to the interface: finds the top element under each, and sends it presses, clicks and drags.
///
/// Canvases are hit from the top (highest sort order) down; within one, later siblings before earlier ones. Only
/// graphics with `raycastTarget` count, and not those inside a CanvasGroup that lets pointers through or outside
/// their masks. A press goes to the first handler at or above the hit node; once the pointer moves past the drag
/// threshold the first drag handler takes over and the press is cancelled, so a list of buttons still scrolls.
class EventSystem {
public:
    /// Handles a frame's pointer events in order.
    static void Process(std::span<const PointerEvent> events);
    /// Whether that pointer is over a UI element, or is held after going down on one.
    static bool IsPointerOverUI(int pointerId = 0);
    /// The node of the top graphic under a window pixel (from the top left), or nullptr.
    static Node* HitTest(Vec2 pixel);
    static Graphic* HitGraphic(Vec2 pixel);
    /// Every graphic under a window pixel that takes touches, the top one first.
    static std::vector<Graphic*> HitAllGraphics(Vec2 pixel);
    /// The first node at or above the hit at `pixel` that would take a click there, or nullptr.
    static Node* ClickTargetAt(Vec2 pixel);

    /// Pixels a pointer must move before a press turns into a drag.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    /// Types into the focused input field: '\b' deletes the character before the caret, '\n' ends the editing.
    static void TypeText(std::string_view utf8);
    static InputField* Focused();
    /// Focuses an input field (nullptr: none); the one that loses focus ends its editing.
    static void SetFocus(InputField* field);

    /// Forgets every pointer, without sending anything.
    static void Reset();
};

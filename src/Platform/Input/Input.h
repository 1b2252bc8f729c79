#pragma once

#include <optional>
#include <span>

#include "Platform/Core/Math.h"
#include "Platform/Input/InputEvent.h"
#include "Platform/Input/Touch.h"

union SDL_Event;

/// Fingers, the mouse and keys, as the game sees them during one frame.
///
/// Everything comes in through Feed, from the window's events (via FromSdl) or from playtest's commands alike; the
/// events wait in a queue and are applied together at the start of the next frame, in the Input phase, so that the
/// whole frame sees one state. A lift or cancel of a finger that began in the same frame, and a touch of a finger
/// that lifted in the same frame, wait for the next frame (with every event after them), so no phase goes unseen.
///
/// The mouse is finger 0 and finger 0 is the mouse: the window feeds the left button as finger 0, and the mouse
/// queries answer from finger 0 whatever fed it, as on a phone.
class Input {
public:
    /// Adds the frame's Input-phase hook and starts from no touch. The interface adds its own Input hook after this
    /// one, reads Events() and marks the fingers that it takes with MarkOverUI.
    static void Install();
    /// Queues an event for the next frame.
    static void Feed(InputEvent event);
    /// Converts a window event; nothing for events that are not input, or that SDL made up from another kind.
    static std::optional<InputEvent> FromSdl(const SDL_Event& event);
    /// Cancels every finger down, as the system does when the app leaves the foreground.
    static void CancelAll();

    // Touches -----------------------------------------------------------------------------------------------------
    static int TouchCount();
    static const Touch& GetTouch(int index);
    /// This frame's touches, in the order their fingers came down.
    static std::span<const Touch> Touches();
    /// The touch of a finger, or nullptr when that finger is not on the screen this frame.
    static const Touch* FindTouch(int fingerId);

    // Mouse -------------------------------------------------------------------------------------------------------
    /// Screen pixels from the bottom-left corner, y up.
    static Vec2 MousePosition();
    /// Button 0 is held: finger 0 is down. Other buttons are never held.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Keys and wheel ----------------------------------------------------------------------------------------------
    /// A key went down or a finger touched this frame.
    static bool AnyKeyDown();
    static bool GetKeyDown(int code);
    /// Scroll notches this frame, positive away from the player.
    static float WheelDelta();

    // For the interface -------------------------------------------------------------------------------------------
    /// What this frame applied, in the order it happened; positions filled in (see InputEvent).
    static std::span<const InputEvent> Events();
    /// The finger came down on an interface element: the game leaves it alone for the rest of its touch.
    static void MarkOverUI(int fingerId);
    static bool IsOverUI(int fingerId);
    /// Some finger down is over the interface.
    static bool IsAnyOverUI();

    /// Window pixels (top-left origin, y down) to screen pixels (bottom-left origin, y up), and back.
    static Vec2 ToScreen(Vec2 windowPixel);
    static Vec2 ToWindow(Vec2 screenPixel) { return ToScreen(screenPixel); }

    /// Engine side: applies the queue; the hook that Install adds calls it.
    static void BeginFrame();
};

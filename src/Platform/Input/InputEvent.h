#pragma once

#include <string>

#include "Platform/Core/Math.h"

/// One thing that happened at the window or at playtest's command line, before the frame applies it.
///
/// Positions are pixels from the top-left corner, as both sources report them. When the frame applies the event it
/// fills `position` (bottom-left origin, y up) and, for a lift without a position, the finger's last point.
struct InputEvent {
    enum class Kind {
        Down,    // a finger touches
        Move,    // a touching finger moves
        Up,      // a finger lifts
        Cancel,  // the system took the touch away (the app left the foreground, say)
        Hover,   // the mouse moved with no button held: it moves the mouse position only
        Wheel,   // a scroll of `amount` notches, positive away from the player
        Key,     // a key went down: `key` holds its code
        Text,    // typed text, UTF-8
    };

    Kind kind = Kind::Down;
    int fingerId = 0;
    Vec2 pixel{0};
    bool hasPixel = true;
    Vec2 position{0};
    float amount = 0;
    int key = 0;
    std::string text;

    static InputEvent Down(float x, float y, int finger = 0) {
        return {.kind = Kind::Down, .fingerId = finger, .pixel = {x, y}};
    }
    static InputEvent Move(float x, float y, int finger = 0) {
        return {.kind = Kind::Move, .fingerId = finger, .pixel = {x, y}};
    }
    static InputEvent Up(int finger = 0) { return {.kind = Kind::Up, .fingerId = finger, .hasPixel = false}; }
    static InputEvent UpAt(float x, float y, int finger = 0) {
        return {.kind = Kind::Up, .fingerId = finger, .pixel = {x, y}};
    }
    static InputEvent Cancel(int finger = 0) { return {.kind = Kind::Cancel, .fingerId = finger, .hasPixel = false}; }
    static InputEvent Hover(float x, float y) { return {.kind = Kind::Hover, .pixel = {x, y}}; }
    static InputEvent Wheel(float notches) { return {.kind = Kind::Wheel, .hasPixel = false, .amount = notches}; }
    static InputEvent KeyDown(int code) { return {.kind = Kind::Key, .hasPixel = false, .key = code}; }
    static InputEvent Typed(std::string utf8) {
        return {.kind = Kind::Text, .hasPixel = false, .text = std::move(utf8)};
    }

    bool IsTouch() const {
        return kind == Kind::Down || kind == Kind::Move || kind == Kind::Up || kind == Kind::Cancel;
    }
};

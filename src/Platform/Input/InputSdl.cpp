/*
 * Translates SDL events into InputEvents with the game's finger numbers and drawable pixels.
 * FromSdl picks a converter by event type, and the mouse button and finger converters share one
 * FingerNumbers: a finger's press takes a number, its moves look it up and its lift frees it.
 * Mouse events that SDL made from touches, and touches it made from the mouse, are dropped, so one
 * touch or click is not counted twice.
 */
#include <SDL.h>

#include <map>

#include "Platform/Input/Input.h"
#include "Platform/Services/Device.h"

namespace {

constexpr int kMouseFinger = 0;

/// Our finger numbers for the system's finger ids: the lowest free number, so the first finger down is finger 0,
/// the mouse, as on a phone. The left button holds number 0 while it is down.
struct FingerNumbers {
    std::map<SDL_FingerID, int> byFinger;
    bool mouseHeld = false;

    int Take(SDL_FingerID finger) {
        // With fingers 0 and 1 down, lifting 0 frees it and the next finger takes 0 while 1 keeps
        // its number. If the mouse button is held, the first finger gets 1.
        int number = 0;
        while (IsTaken(number)) ++number;
        byFinger[finger] = number;
        return number;
    }
    bool IsTaken(int number) const {
        if (mouseHeld && number == kMouseFinger) return true;
        for (const auto& [finger, taken] : byFinger)
            if (taken == number) return true;
        return false;
    }
};

FingerNumbers& Numbers() {
    static FingerNumbers numbers;
    return numbers;
}

/// Window coordinates are points; the game's are drawable pixels, which differ on a high-density screen.
Vec2 MousePixel(Uint32 windowId, int x, int y) {
    float scale = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // A window 800 points wide over 1600 drawable pixels gives a scale of 2; without a window
        // or a known size it stays 1.
        if (width > 0 && Device::ScreenWidth() > 0) scale = float(Device::ScreenWidth()) / float(width);
    }
    return Vec2(float(x), float(y)) * scale;
}

std::optional<InputEvent> FromMouseButton(const SDL_MouseButtonEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return std::nullopt;
    const Vec2 at = MousePixel(e.windowID, e.x, e.y);
    Numbers().mouseHeld = e.type == SDL_MOUSEBUTTONDOWN;
    if (e.type == SDL_MOUSEBUTTONDOWN) return InputEvent::Down(at.x, at.y, kMouseFinger);
    return InputEvent::UpAt(at.x, at.y, kMouseFinger);
}

std::optional<InputEvent> FromMouseMotion(const SDL_MouseMotionEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    const Vec2 at = MousePixel(e.windowID, e.x, e.y);
    if (e.state & SDL_BUTTON_LMASK) return InputEvent::Move(at.x, at.y, kMouseFinger);
    return InputEvent::Hover(at.x, at.y);
}

std::optional<InputEvent> FromFinger(const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    // SDL reports finger positions as fractions of the window, from 0 to 1.
    const Vec2 at(e.x * float(Device::ScreenWidth()), e.y * float(Device::ScreenHeight()));
    auto& numbers = Numbers().byFinger;
    if (e.type == SDL_FINGERDOWN) return InputEvent::Down(at.x, at.y, Numbers().Take(e.fingerId));
    const auto found = numbers.find(e.fingerId);
    // A finger whose press was not seen has no number, so its motion or lift is ignored.
    if (found == numbers.end()) return std::nullopt;
    const int number = found->second;
    if (e.type == SDL_FINGERMOTION) return InputEvent::Move(at.x, at.y, number);
    // Here the finger has lifted; `number` was copied above because the erase invalidates `found`.
    numbers.erase(found);
    return InputEvent::UpAt(at.x, at.y, number);
}

std::optional<InputEvent> FromWheel(const SDL_MouseWheelEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    const float notches = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.preciseY : e.preciseY;
    return InputEvent::Wheel(notches);
}

}  // namespace

std::optional<InputEvent> Input::FromSdl(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FromMouseButton(event.button);
        case SDL_MOUSEMOTION: return FromMouseMotion(event.motion);
        case SDL_MOUSEWHEEL: return FromWheel(event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FromFinger(event.tfinger);
        case SDL_KEYDOWN:
            // Repeats of a held key are dropped, so GetKeyDown reports the press alone.
            if (event.key.repeat) return std::nullopt;
            return InputEvent::KeyDown(int(event.key.keysym.sym));
        case SDL_TEXTINPUT: return InputEvent::Typed(event.text.text);
        default: return std::nullopt;
    }
}

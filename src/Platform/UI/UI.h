#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/UI/UIRect.h"

class Button;
class Canvas;
class Text;

/// The interface as a whole: installation in the frame, drawing, layout, and what is on screen.
namespace UI {

/// Plugs the interface into the frame: the layout pass runs in the Late phase, when something changed.
void Install();
/// Draws every active canvas over what is in the bound frame buffer, with the viewport of the whole window.
void Draw();

/// Something that changes sizes or places has changed: the next layout pass recomputes them.
void MarkLayoutDirty();
/// Recomputes layout now if anything changed (or always, when `force`).
void RebuildLayout(bool force = false);

/// The window in pixels: the display's, unless a size was set (tests and tools without a window).
Vec2 ScreenSize();
void SetScreenSize(int width, int height);
/// The part of the window clear of notches and bars, in pixels from the top left; the whole window by default.
Rect SafeAreaRect();
void SetSafeArea(Rect pixelsFromTopLeft);

/// The root canvases in drawing order (bottom first).
std::vector<Canvas*> Canvases();

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};
/// What the last Draw cost.
DrawStats Stats();

/// A button on screen: its rectangle in pixels from the top left, and whether a tap at its centre would reach it.
struct ButtonInfo {
    Button* button = nullptr;
    Rect rect;
    bool tappable = false;
};
/// The visible buttons, in drawing order.
std::vector<ButtonInfo> VisibleButtons();

struct TextInfo {
    Text* text = nullptr;
    std::string value;
    Rect rect;
};
/// The visible texts with something in them, in drawing order.
std::vector<TextInfo> VisibleTexts();

}  // namespace UI

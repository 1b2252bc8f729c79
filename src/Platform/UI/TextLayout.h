#pragma once

#include <limits>
#include <vector>

#include "Platform/UI/RichText.h"
#include "Platform/UI/UIRect.h"

/// Inline sprites stand a little taller than capitals: their height in ems.
inline constexpr float kInlineSpriteHeight = 1.1f;

/// The height above the baseline, in ems, at which inline sprites are centred: the middle of the letters.
inline float InlineSpriteMiddle(const Font* font) {
    return font ? (font->Ascender() - font->Descender()) * 0.5f : 0.35f;
}

/// Where a text block sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// A character placed on its line: the pen position of its baseline's left end, in the text's own space.
struct PlacedChar {
    int index = 0;  // into RichText::chars
    Vec2 pen{0};
    float size = 0;   // after fitting
    float width = 0;  // its advance
};

/// A text broken into lines and placed in a box.
struct TextLayout {
    std::vector<PlacedChar> placed;
    /// How much the sizes were scaled to fit (1: not at all).
    float scale = 1;
    /// The block of lines: its width (the longest line), its height, and where it lies.
    Rect bounds;
    /// False when even the smallest size overflows the box, or a word had to be cut.
    bool fits = true;
    int lineCount = 0;
};

struct TextLayoutSettings {
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
    /// Shrinks every size by one factor, down to `minScale`, until the text fits the box.
    bool shrinkToFit = true;
    float minScale = 0.05f;
};

/// Breaks `text` into lines no wider than `box` (when wrapping) and places them by the alignment; with
/// `shrinkToFit` it finds the largest scale at which the block fits the box.
TextLayout LayoutText(const RichText& text, const Rect& box, const TextLayoutSettings& settings);

/// The size of the block at scale 1, lines no wider than `maxWidth`.
Vec2 MeasureText(const RichText& text, float maxWidth, float lineSpacing);

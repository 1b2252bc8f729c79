#pragma once

#include <string_view>

#include "Platform/Core/Math.h"

/// Colour arithmetic on (r, g, b, a) colours.
class ColorUtil {
public:
    /// r, g and b kept, alpha replaced.
    static Vec4 WithAlpha(Vec4 color, float alpha) { return {color.r, color.g, color.b, alpha}; }
    /// Each channel from `color1` to `color2` by `percent`, clamped to 0..1.
    static Vec4 GetGradientColor(Vec4 color1, Vec4 color2, float percent);
    /// A gradient colour at a random percent from GetRandomNumber.
    static Vec4 GetRandomGradientColor(Vec4 color1, Vec4 color2);
    /// Mostly 0..19, and one time in ten 20..99, from the game's random source.
    static int GetRandomNumber();
    /// Parses "RRGGBB" or "RRGGBBAA" (hash signs anywhere are dropped, letters in either case; a 7th character and
    /// anything after the 8th are ignored). Throws std::invalid_argument for fewer than 6 characters or a pair that
    /// is not hexadecimal.
    static Vec4 GetColorFromHex(std::string_view hex);
    /// The mean of r, g and b in all three, alpha 1.
    static Vec4 ToGrayscale(Vec4 color);
    /// r, g and b multiplied, alpha kept.
    static Vec4 Multiply(Vec4 color, float multiplier) {
        return {color.r * multiplier, color.g * multiplier, color.b * multiplier, color.a};
    }
};

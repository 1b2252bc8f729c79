/*
 * Mixes, parses and greys colours whose channels run from 0 to 1; the random mix draws a whole
 * percent and hands it to GetGradientColor as a fraction.
 */
#include "Scripts/Utility/ColorUtil.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "Platform/Core/Random.h"

namespace {

constexpr int kHexDigitsWithoutAlpha = 6;
constexpr int kHexDigitsWithAlpha = 8;

float Channel(std::string_view pair) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    // Also refuses a pair that parses only in part: "1G" stops after the 1.
    if (error != std::errc() || end != pair.data() + pair.size())
        throw std::invalid_argument("\"" + std::string(pair) + "\" is not a hexadecimal number");
    return float(value) / 255.f;
}

}  // namespace

Vec4 ColorUtil::GetGradientColor(Vec4 color1, Vec4 color2, float percent) {
    // `percent` is a fraction: 0.25 goes a quarter of the way, and 50 is clamped to 1, which gives
    // color2.
    const float t = Math::Clamp01(percent);
    return color1 + (color2 - color1) * t;
}

Vec4 ColorUtil::GetRandomGradientColor(Vec4 color1, Vec4 color2) {
    return GetGradientColor(color1, color2, float(GetRandomNumber()) / 100.f);
}

int ColorUtil::GetRandomNumber() {
    // Light tints most of the time, a strong one now and then.
    if (Random::Range(0, 10) == 0) return Random::Range(20, 100);
    return Random::Range(0, 20);
}

// Drops each '#', so "#FF8000" gives 1, about 0.502, 0 and alpha 1. A seventh digit without an
// eighth is ignored, as is whatever follows the eighth.
Vec4 ColorUtil::GetColorFromHex(std::string_view hex) {
    std::string digits;
    for (char c : hex)
        if (c != '#') digits += c;
    if (digits.size() < kHexDigitsWithoutAlpha)
        throw std::invalid_argument("Needs a string with a length of at least 6");
    const std::string_view all(digits);
    // A braced list is evaluated left to right, so a bad pair is reported in reading order.
    return {Channel(all.substr(0, 2)), Channel(all.substr(2, 2)), Channel(all.substr(4, 2)),
            digits.size() >= kHexDigitsWithAlpha ? Channel(all.substr(6, 2)) : 1.f};
}

Vec4 ColorUtil::ToGrayscale(Vec4 color) {
    // A plain mean with equal weights; the alpha passed in is replaced by 1.
    const float grey = (color.r + color.g + color.b) / 3.f;
    return {grey, grey, grey, 1.f};
}

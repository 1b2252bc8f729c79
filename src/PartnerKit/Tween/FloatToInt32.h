#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// A float as a 32-bit step count or millisecond count: truncated toward zero, NaN as 0, +infinity as the smallest
/// integer and anything else out of range as the nearer bound.
///
/// The step tweens lean on these edges: a zero duration, an end equal to the start, or a frozen frame clock all give
/// a count of 0 or below, so such a tween takes no steps and lands on its end at once.
constexpr int32_t FloatToInt32(float value) {
    constexpr float kTwoTo31 = 2147483648.f;
    if (value != value) return 0;
    if (value == std::numeric_limits<float>::infinity()) return std::numeric_limits<int32_t>::min();
    if (value >= kTwoTo31) return std::numeric_limits<int32_t>::max();
    if (value <= -kTwoTo31) return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

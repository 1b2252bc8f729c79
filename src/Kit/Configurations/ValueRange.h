#pragma once

#include "Platform/Core/Fields.h"

/// A span of values from `MinValue` to `MaxValue`.
struct ValueRange {
    float MinValue = 0;
    float MaxValue = 0;

    ValueRange() = default;
    ValueRange(float minValue, float maxValue) : MinValue(minValue), MaxValue(maxValue) {}

    NAMED_FIELDS(ValueRange, MinValue, MaxValue)
};

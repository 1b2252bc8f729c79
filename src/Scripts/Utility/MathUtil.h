#pragma once

#include "Platform/Core/Math.h"

/// Vector arithmetic that glm does not name.
struct MathUtil {
    /// Both components made positive.
    static Vec2 GetAbsoluteVector(Vec2 initialVector) { return glm::abs(initialVector); }
};

#pragma once

#include "Platform/Core/Math.h"

/// A half line: where it starts and the unit direction it runs in.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

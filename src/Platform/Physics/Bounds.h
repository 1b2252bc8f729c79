#pragma once

#include "Platform/Core/Math.h"

/// An axis-aligned box in world space, given by its centre and half size.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};

    Vec3 Size() const { return extents * 2.f; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    /// True when `point` lies inside or on the box.
    bool Contains(Vec3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), extents)); }
    /// The box that spans from `min` to `max`.
    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
};

#pragma once

#include "Platform/Core/Math.h"

/// Straight-line and quadratic Bézier interpolation, for paths the kit's objects fly along.
class BezierCurves {
public:
    /// p0 + (p1 − p0) × t.
    static Vec3 GetPoint_LinearIntrepolation(Vec3 p0, Vec3 p1, float t);
    /// (p1 − p0) × t + p0.
    static float GetAmount_LinearIntrepolation(float p0, float p1, float t);
    /// The point at `t` on the curve from `p0` to `p2` that `pMiddle` pulls toward itself:
    /// (1 − t)² × p0 + 2 × (1 − t) × t × pMiddle + t² × p2.
    static Vec3 GetPoint_QuadraticBezier(Vec3 p0, Vec3 p2, Vec3 pMiddle, float t);
};

/*
 * Evaluates the formulas directly; `t` is not clamped, so values outside 0 to 1 run past the end
 * points.
 */
#include "Scripts/Ads/Helper/BezierCurves.h"

Vec3 BezierCurves::GetPoint_LinearIntrepolation(Vec3 p0, Vec3 p1, float t) { return p0 + (p1 - p0) * t; }

float BezierCurves::GetAmount_LinearIntrepolation(float p0, float p1, float t) { return (p1 - p0) * t + p0; }

Vec3 BezierCurves::GetPoint_QuadraticBezier(Vec3 p0, Vec3 p2, Vec3 pMiddle, float t) {
    const float u = 1 - t;
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25.
    return u * u * p0 + 2 * u * t * pMiddle + t * t * p2;
}

#pragma once

#include "Platform/Core/Math.h"

namespace Wendrel::Util {

/// Copies of a point with one coordinate replaced, for moves along a single axis.
struct WendrelVector3Extension {
    /// `currentValue` with x set to `value`.
    static constexpr Vec3 ChangeX(Vec3 currentValue, float value) { return {value, currentValue.y, currentValue.z}; }
    /// `currentValue` with y set to `value`.
    static constexpr Vec3 ChangeY(Vec3 currentValue, float value) { return {currentValue.x, value, currentValue.z}; }
    /// `currentValue` with z set to `value`.
    static constexpr Vec3 ChangeZ(Vec3 currentValue, float value) { return {currentValue.x, currentValue.y, value}; }
};

}  // namespace Wendrel::Util

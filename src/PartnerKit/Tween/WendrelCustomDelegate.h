#pragma once

#include <functional>

#include "Platform/Core/Math.h"

namespace Wendrel::Util {

/// The function types that the linear tweens take in place of a target.
struct WendrelCustomDelegate {
    /// Reads the value that a tween moves.
    using GetVector3Action = std::function<Vec3()>;
    /// Writes it.
    using SetVector3Action = std::function<void(Vec3)>;
};

}  // namespace Wendrel::Util

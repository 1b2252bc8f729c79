#pragma once

#include <string_view>

/// The shape of a tween's progress over time: Linear runs evenly, "In" starts slowly, "Out" ends slowly, "InOut"
/// does both. Back overshoots (by 1.70158 unless told otherwise), Elastic springs past its end, Bounce bounces on it.
// One family to a line: In, Out, InOut, in that order.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Count
};
// clang-format on

namespace Easing {

/// How far Back eases swing past their ends.
inline constexpr float kBackOvershoot = 1.70158f;

/// The eased progress for linear progress `t` in [0, 1]: 0 at 0 and 1 at 1 for every ease, possibly outside [0, 1]
/// in between (Back, Elastic).
float Evaluate(Ease ease, float t, float overshoot = kBackOvershoot);

/// The stored name of an ease ("OutQuad"); data files name eases this way.
std::string_view Name(Ease ease);
/// The ease with that name; false, leaving `out` alone, when there is none.
bool Parse(std::string_view name, Ease& out);

}  // namespace Easing

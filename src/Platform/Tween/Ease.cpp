/*
 * Computes eased progress from linear progress and maps eases to and from their stored names.
 * Evaluate pins both ends and hands the open interval between them to Shaped, which picks the
 * formula. Most InOut eases are built from their In formula by the InOut helper. Name and Parse
 * share one table indexed by the enum's value, so its order must match the enum.
 */
#include "Platform/Tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// An elastic ease swings with this period (a fraction of the tween), a bit longer when it swings at both ends.
constexpr float kElasticPeriod = 0.3f;
// InOut runs each half on doubled time, so this period of 0.45 spans 0.225 of the whole tween.
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;
// Back's overshoot is scaled up for InOut so that each half swings as far as a plain Back would.
constexpr float kInOutBackScale = 1.525f;

// Four parabolas that meet at height 1. Since k is d squared, the first reaches 1 at t = 1 / d;
// the later ones are centred on 1.5, 2.25 and 2.625 over d, with low points 0.75, 0.9375 and
// 0.984375. Changing one constant alone breaks the joins.
float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float InElastic(float t, float period) {
    // A quarter-period shift puts the sine at -1 when t reaches 1, so the negated product ends on
    // exactly 1 in theory, with the swings growing towards it.
    const float s = period / 4;
    t -= 1;
    return -(std::pow(2.f, 10 * t) * std::sin((t - s) * 2 * kPi / period));
}

// The swings shrink as t grows. With period 0.3 the first peak of the sine falls at t = 0.15,
// where the result is about 1.35.
float OutElastic(float t, float period) {
    const float s = period / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

// An InOut ease from its In half: the first half runs In on double speed, the second half mirrors it.
template <class In>
float InOut(float t, In in) {
    // The halves join at 0.5 provided that in(1) is 1. For a square, t = 0.25 gives 0.125 and t =
    // 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int power) {
    float r = 1;
    for (int i = 0; i < power; ++i) r *= t;
    return r;
}

// Expects t strictly between 0 and 1, as Evaluate ensures; some formulas miss the ends, such as
// InExpo, which would give about 0.001 at 0. Only the Back eases use the overshoot.
float Shaped(Ease ease, float t, float overshoot) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return Power(t, 2);
        case Ease::OutQuad: return 1 - Power(1 - t, 2);
        case Ease::InOutQuad: return InOut(t, [](float x) { return Power(x, 2); });
        case Ease::InCubic: return Power(t, 3);
        case Ease::OutCubic: return 1 - Power(1 - t, 3);
        case Ease::InOutCubic: return InOut(t, [](float x) { return Power(x, 3); });
        case Ease::InQuart: return Power(t, 4);
        case Ease::OutQuart: return 1 - Power(1 - t, 4);
        case Ease::InOutQuart: return InOut(t, [](float x) { return Power(x, 4); });
        case Ease::InQuint: return Power(t, 5);
        case Ease::OutQuint: return 1 - Power(1 - t, 5);
        case Ease::InOutQuint: return InOut(t, [](float x) { return Power(x, 5); });
        case Ease::InExpo: return std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo: return InOut(t, [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * (x - 1)); });
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc: return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
        // Negative while t is below overshoot / (overshoot + 1), about 0.63 by default: t = 0.5
        // gives about -0.088. OutBack mirrors this and gives about 1.088 there.
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: t -= 1; return t * t * ((overshoot + 1) * t + overshoot) + 1;
        case Ease::InOutBack: {
            const float s = overshoot * kInOutBackScale;
            return InOut(t, [s](float x) { return x * x * ((s + 1) * x - s); });
        }
        case Ease::InElastic: return InElastic(t, kElasticPeriod);
        case Ease::OutElastic: return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic: return InOut(t, [](float x) { return InElastic(x, kElasticInOutPeriod); });
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
        case Ease::Count: break;
    }
    // Reached for Count or a value outside the enum, which then behaves as Linear.
    return t;
}

// clang-format off
constexpr std::array<std::string_view, size_t(Ease::Count)> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce"};
// clang-format on

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The ends are exact whatever the formula rounds to, so a finished tween sits exactly on its end value.
    if (t <= 0) return 0;
    // Also keeps a t beyond 1 out of the formulas, where the circular eases would take the root of
    // a negative number.
    if (t >= 1) return 1;
    return Shaped(ease, t, overshoot);
}

// Count marks the end of the table and has no name, so it gives an empty view instead of an index
// past the end.
std::string_view Name(Ease ease) { return ease < Ease::Count ? kNames[size_t(ease)] : std::string_view(); }

// The match is exact, case included. The position found becomes the enum value, so a name out of
// order in the table would silently select another ease.
bool Parse(std::string_view name, Ease& out) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            out = Ease(i);
            return true;
        }
    return false;
}

}  // namespace Easing

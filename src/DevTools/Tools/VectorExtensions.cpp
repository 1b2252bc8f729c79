/*
 * Free functions that return changed copies of vectors, and angle helpers that bring differences
 * between rotations into the short way round. The direction overloads turn both looks into Euler
 * angles and pass them to AngleFormOtherEuler.
 */
#include "DevTools/Tools/VectorExtensions.h"

#include <algorithm>
#include <cmath>

namespace Kestrun::Tools::VectorExtensions {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
/// A direction this short or shorter has no way to look along.
constexpr float kZeroLength = 0.00001f;

// One step is enough for the difference of two normalised angles, which lies within -360 to 360;
// 180 and -180 both stay as they are.
float NormalizeOne(float angle) {
    if (angle > 180) return angle - 360;
    if (angle < -180) return angle + 360;
    return angle;
}
}  // namespace

Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
Vec2 ReplaceXOnly(Vec2 v, float x) { return WithX(v, x); }
Vec2 ReplaceYOnly(Vec2 v, float y) { return WithY(v, y); }
Vec2 PlusX(Vec2 v, float x) { return {v.x + x, v.y}; }
Vec2 PlusY(Vec2 v, float y) { return {v.x, v.y + y}; }
Vec2 TimesX(Vec2 v, float x) { return {v.x * x, v.y}; }
Vec2 TimesY(Vec2 v, float y) { return {v.x, v.y * y}; }

// Turning (1, 0) by 90 degrees gives (0, 1), up to rounding.
Vec2 Rotate(Vec2 v, float degrees) {
    const float radians = degrees * kDegreesToRadians;
    const float sin = std::sin(radians), cos = std::cos(radians);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Vec2 To2(Vec3 v) { return {v.x, v.y}; }

Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
Vec3 ReplaceXOnly(Vec3 v, float x) { return WithX(v, x); }
Vec3 ReplaceYOnly(Vec3 v, float y) { return WithY(v, y); }
Vec3 ReplaceZOnly(Vec3 v, float z) { return WithZ(v, z); }
Vec3 PlusX(Vec3 v, float x) { return {v.x + x, v.y, v.z}; }
Vec3 PlusY(Vec3 v, float y) { return {v.x, v.y + y, v.z}; }
Vec3 PlusZ(Vec3 v, float z) { return {v.x, v.y, v.z + z}; }
Vec3 TimesX(Vec3 v, float x) { return {v.x * x, v.y, v.z}; }
Vec3 TimesY(Vec3 v, float y) { return {v.x, v.y * y, v.z}; }
Vec3 TimesZ(Vec3 v, float z) { return {v.x, v.y, v.z * z}; }
Vec3 Difference(Vec3 a, Vec3 b) { return b - a; }

Vec3 NormalizeAngle(Vec3 euler) { return {NormalizeOne(euler.x), NormalizeOne(euler.y), NormalizeOne(euler.z)}; }

// The difference is normalised again because it can pass half a turn: from 170 to -170 is -340,
// which becomes 20.
Vec3 AngleFormOtherEuler(Vec3 a, Vec3 b) { return NormalizeAngle(NormalizeAngle(b) - NormalizeAngle(a)); }

Vec3 AngleFormOtherDirection(Vec3 a, Vec3 b) {
    // The test comes first because a look rotation needs a direction; the overload with `up`
    // leaves that to its caller.
    if (glm::length(a) <= kZeroLength || glm::length(b) <= kZeroLength) return Vec3(0);
    return AngleFormOtherDirection(a, b, {0, 1, 0});
}

Vec3 AngleFormOtherDirection(Vec3 a, Vec3 b, Vec3 up) {
    return AngleFormOtherEuler(Math::ToEuler(Math::LookRotation(a, up)), Math::ToEuler(Math::LookRotation(b, up)));
}

// Whole turns go first: 725 becomes 365, then 5. An angle of 270 is not turned into -90, so the
// range -90 to 90 gives 90 for it.
float ClampAngle(float angle, float min, float max) {
    while (angle < -360 || angle > 360) angle += angle < -360 ? 360 : -360;
    return std::max(min, std::min(angle, max));  // an empty range gives its lower end
}

std::string ToStringColor(bool value) { return value ? "<color=green>YES</color>" : "<color=red>NO</color>"; }

}  // namespace Kestrun::Tools::VectorExtensions

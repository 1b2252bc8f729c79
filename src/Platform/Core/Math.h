#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The game's coordinates: x right, y up, z away from the player (left-handed). Angles in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Math {

inline constexpr float kEpsilon = 1e-5f;

/// A rotation from Euler angles in degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The Euler angles (degrees, each in [0, 360)) that FromEuler turns back into `rotation`.
Vec3 ToEuler(Quat rotation);
/// A rotation of `degrees` about `axis`.
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward (+z) is `forward` and whose up is as close to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// Rounds to the nearest whole number, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
inline float RoundHalfEven(float value) { return std::nearbyint(value); }
inline Vec3 RoundHalfEven(Vec3 v) { return {RoundHalfEven(v.x), RoundHalfEven(v.y), RoundHalfEven(v.z)}; }

inline float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
/// Moves `current` toward `target` by at most `step`.
float MoveTowards(float current, float target, float step);
Vec3 MoveTowards(Vec3 current, Vec3 target, float step);

}  // namespace Math

#pragma once

#include <string>

#include "Platform/Core/Math.h"

namespace Kestrun::Tools::VectorExtensions {

// 2D vectors ---------------------------------------------------------------------------------------------------------
Vec2 WithX(Vec2 v, float x);
Vec2 WithY(Vec2 v, float y);
Vec2 ReplaceXOnly(Vec2 v, float x);
Vec2 ReplaceYOnly(Vec2 v, float y);
Vec2 PlusX(Vec2 v, float x);
Vec2 PlusY(Vec2 v, float y);
Vec2 TimesX(Vec2 v, float x);
Vec2 TimesY(Vec2 v, float y);
/// Turns counter-clockwise by `degrees`.
Vec2 Rotate(Vec2 v, float degrees);
/// The x and y of a 3D vector.
Vec2 To2(Vec3 v);

// 3D vectors ---------------------------------------------------------------------------------------------------------
Vec3 WithX(Vec3 v, float x);
Vec3 WithY(Vec3 v, float y);
Vec3 WithZ(Vec3 v, float z);
Vec3 ReplaceXOnly(Vec3 v, float x);
Vec3 ReplaceYOnly(Vec3 v, float y);
Vec3 ReplaceZOnly(Vec3 v, float z);
Vec3 PlusX(Vec3 v, float x);
Vec3 PlusY(Vec3 v, float y);
Vec3 PlusZ(Vec3 v, float z);
Vec3 TimesX(Vec3 v, float x);
Vec3 TimesY(Vec3 v, float y);
Vec3 TimesZ(Vec3 v, float z);
/// b − a: the way from a to b.
Vec3 Difference(Vec3 a, Vec3 b);

// Angles -------------------------------------------------------------------------------------------------------------
/// Each angle above 180 loses 360 and each below −180 gains 360, once.
Vec3 NormalizeAngle(Vec3 euler);
/// The turn from Euler angles a to b, each angle normalised.
Vec3 AngleFormOtherEuler(Vec3 a, Vec3 b);
/// The turn between looking along a and looking along b; zero when either is (nearly) the zero vector.
Vec3 AngleFormOtherDirection(Vec3 a, Vec3 b);
/// The same with both looks keeping `up` up, and no test for zero vectors.
Vec3 AngleFormOtherDirection(Vec3 a, Vec3 b, Vec3 up);
/// Wraps the angle into [−360, 360], then clamps it to [min, max].
float ClampAngle(float angle, float min, float max);
/// A rich-text "YES" in green or "NO" in red.
std::string ToStringColor(bool value);

}  // namespace Kestrun::Tools::VectorExtensions

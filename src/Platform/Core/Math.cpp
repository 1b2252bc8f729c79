/*
 * Converts between Euler angles, axes, directions and quaternions, and steps values toward a
 * target. FromEuler and ToEuler depend on the same y * x * z order, so changing one means changing
 * the other.
 */
#include "Platform/Core/Math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Math {

Quat FromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    // The rightmost factor acts first on a vector, which gives z, then x, then y.
    return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d < 0) d += 360.f;
    // Adding 360 to a tiny negative angle such as -0.00001 rounds to 360 in a float, which would
    // break the half-open range.
    if (d >= 360.f - 1e-4f) d = 0;
    return d;
}
}  // namespace

Vec3 ToEuler(Quat q) {
    // Rotation matrix of y * x * z; m[col][row] in glm.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // In the y * x * z product this element is -sin(x) alone, so x can be read before the other
    // two.
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::abs(sinX) < 0.9999f) {
        x = std::asin(glm::clamp(sinX, -1.f, 1.f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // With z taken as 0, the first column is (cos y, 0, -sin y), which gives y directly.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < kEpsilon) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // `up` is parallel to forward here, so the cross product has no direction; z stands in for it,
    // or y when forward is z itself.
    if (glm::length(r) < kEpsilon) r = glm::cross(Vec3(0, 0, 1) == f ? Vec3(0, 1, 0) : Vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

float MoveTowards(float current, float target, float step) {
    if (std::abs(target - current) <= step) return target;
    return current + (target > current ? step : -step);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float step) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    // Returning the target exactly avoids overshoot, and the second test keeps the division below
    // from a zero length.
    if (distance <= step || distance < kEpsilon) return target;
    return current + delta / distance * step;
}

}  // namespace Math

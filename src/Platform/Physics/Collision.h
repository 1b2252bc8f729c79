#pragma once

#include <vector>

#include "Platform/Core/Math.h"

class Collider;
class Rigidbody;

/// One point where two colliders touch.
struct ContactPoint {
    Vec3 point{0};
    /// Points from the other collider toward the one that receives the callback.
    Vec3 normal{0};
    /// The gap between the two surfaces there; negative when they overlap.
    float separation = 0;
};

/// What a component hears when a collider of its node starts or stops touching another solid collider.
struct Collision {
    /// The other collider, valid during the callback.
    Collider* collider = nullptr;
    /// The body the other collider is attached to, if any.
    Rigidbody* rigidbody = nullptr;
    /// Empty on exit.
    std::vector<ContactPoint> contacts;
    /// The receiver's velocity minus the other's.
    Vec3 relativeVelocity{0};
};

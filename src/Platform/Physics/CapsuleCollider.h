#pragma once

#include "Platform/Physics/Collider.h"

/// A capsule in the node's local space: a cylinder of `height` (caps included) along one axis, with round ends.
///
/// Scaled by the node's lossy scale: the height by the scale along its axis, the radius by the larger of the other
/// two. A height below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;
    /// The axis of the capsule: 0, 1 or 2 for x, y or z.
    int direction = 1;

protected:
    void DescribeShape(physics_internal::WorldShape& shape) const override;
    std::array<float, 8> ShapeFields() const override;
};

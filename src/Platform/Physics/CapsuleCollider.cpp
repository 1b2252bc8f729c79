/*
 * Turns a local capsule into a world shape, a core segment with a radius around it, and reports
 * the fields that define it.
 */
#include "Platform/Physics/CapsuleCollider.h"

#include <algorithm>

#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/Node.h"

void CapsuleCollider::DescribeShape(physics_internal::WorldShape& shape) const {
    const int axis = std::clamp(direction, 0, 2);
    const Vec3 scale = glm::abs(node().LossyScale());
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    shape.kind = physics_internal::WorldShape::Kind::Capsule;
    shape.origin = node().TransformPoint(center);
    shape.rotation = node().Rotation();
    shape.axis = axis;
    shape.radius = std::abs(radius) * across;
    // Height 2 and radius 0.5 at scale 1 leave 1 - 0.5 = 0.5; height 0.6 gives -0.2, held at 0.
    shape.halfSegment = std::max(0.f, std::abs(height) * scale[axis] * 0.5f - shape.radius);
}

std::array<float, 8> CapsuleCollider::ShapeFields() const {
    return {center.x, center.y, center.z, radius, height, float(direction), 0, 0};
}

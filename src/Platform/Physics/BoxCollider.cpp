/*
 * Turns a local box into a world shape and reports the fields that define it.
 */
#include "Platform/Physics/BoxCollider.h"

#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/Node.h"

void BoxCollider::DescribeShape(physics_internal::WorldShape& shape) const {
    shape.kind = physics_internal::WorldShape::Kind::Box;
    shape.origin = node().TransformPoint(center);
    shape.rotation = node().Rotation();
    // Absolute, so that mirrored scales work: size 2 at scale -3 gives half extent 3.
    shape.halfExtents = glm::abs(size * node().LossyScale()) * 0.5f;
}

std::array<float, 8> BoxCollider::ShapeFields() const {
    return {center.x, center.y, center.z, size.x, size.y, size.z, 0, 0};
}

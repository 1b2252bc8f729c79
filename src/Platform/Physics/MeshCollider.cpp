/*
 * Describes a triangle mesh collider to the physics world, with the node's placement read afresh
 * at each call.
 */
#include "Platform/Physics/MeshCollider.h"

#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/Node.h"

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    _mesh = std::move(mesh);
    // Counts up even when the same mesh is set again, so the shape fields change without comparing
    // triangles.
    ++_meshVersion;
}

void MeshCollider::DescribeShape(physics_internal::WorldShape& shape) const {
    shape.kind = physics_internal::WorldShape::Kind::Mesh;
    shape.origin = node().Position();
    shape.rotation = node().Rotation();
    shape.scale = node().LossyScale();
    shape.convex = convex;
    shape.mesh = _mesh;
    shape.meshVersion = _meshVersion;
}

std::array<float, 8> MeshCollider::ShapeFields() const { return {float(_meshVersion), convex ? 1.f : 0.f}; }

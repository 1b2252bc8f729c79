#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Physics/Collider.h"

/// Triangles in a node's local space: three indices into `vertices` per triangle.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
};

/// A triangle mesh in the node's local space, scaled by its lossy scale.
///
/// A convex one is the hull of its vertices: it can be swept by a dragged body and has an inside. A concave one is
/// its triangles only: queries hit it and bodies slide along it, but it does not overlap another concave mesh.
class MeshCollider : public Collider {
public:
    bool convex = false;

    /// Gives the collider its triangles; colliders may share one mesh.
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    const std::shared_ptr<const CollisionMesh>& Mesh() const { return _mesh; }

protected:
    void DescribeShape(physics_internal::WorldShape& shape) const override;
    std::array<float, 8> ShapeFields() const override;

private:
    std::shared_ptr<const CollisionMesh> _mesh;
    unsigned _meshVersion = 0;
};

#pragma once

#include "Platform/Physics/Collider.h"

/// A box given in the node's local space, scaled by the node's lossy scale.
class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};

protected:
    void DescribeShape(physics_internal::WorldShape& shape) const override;
    std::array<float, 8> ShapeFields() const override;
};

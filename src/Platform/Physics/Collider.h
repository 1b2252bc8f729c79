#pragma once

#include <array>
#include <memory>

#include "Platform/Core/Math.h"
#include "Platform/Core/Bounds.h"
#include "Platform/Physics/PhysicsMaterial.h"
#include "Platform/Scene/Component.h"

class Collider;
class Rigidbody;
namespace physics_internal {
struct WorldShape;
struct ColliderState;
ColliderState& StateOf(const Collider& collider);
}  // namespace physics_internal

/// A shape on a node that queries hit and that dragged bodies slide along. Its world pose follows the node.
///
/// It is in the physics world while it is enabled and its node is active. Its layer is the node's layer. A trigger
/// blocks nothing: it only reports overlaps (OnTriggerEnter / OnTriggerExit) and is hit by queries that ask for
/// triggers. Two solid colliders report OnCollisionEnter / OnCollisionExit when one of them belongs to a dynamic or
/// dragged body. The callbacks reach every component of the collider's node and of its body's node, enabled or not;
/// a collider that leaves the world (disabled, inactive, destroyed) drops its pairs without an exit.
class Collider : public Component {
public:
    /// Reports overlaps instead of blocking.
    bool isTrigger = false;
    /// Surface used when a dragged body slides along this collider, or this collider's body slides along another.
    PhysicsMaterial material;

    Collider();
    ~Collider() override;

    int Layer() const;
    /// The axis-aligned world box around the shape as it is now.
    ::Bounds Bounds() const;
    /// The point of the shape nearest to `worldPoint`; `worldPoint` itself when it lies inside a solid shape.
    Vec3 ClosestPoint(Vec3 worldPoint) const;
    /// The rigid body on this node or the nearest ancestor, or nullptr.
    Rigidbody* AttachedBody() const;
    /// Enabled, active and in the physics world, so that queries can find it.
    bool InWorld() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Fills in the shape in world space from the fields and the node's pose.
    virtual void DescribeShape(physics_internal::WorldShape& shape) const = 0;
    /// The fields that give the shape, so that a change is seen before the next query.
    virtual std::array<float, 8> ShapeFields() const = 0;

private:
    friend class Physics;
    friend struct physics_internal::ColliderState;
    friend physics_internal::ColliderState& physics_internal::StateOf(const Collider&);

    std::unique_ptr<physics_internal::ColliderState> _state;
};

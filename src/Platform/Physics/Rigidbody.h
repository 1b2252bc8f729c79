#pragma once

#include <optional>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

class Collider;

/// Axes on which a body may not move or turn; combine with |.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) | unsigned(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) & unsigned(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return RigidbodyConstraints(~unsigned(a) & unsigned(RigidbodyConstraints::FreezeAll));
}
constexpr RigidbodyConstraints& operator|=(RigidbodyConstraints& a, RigidbodyConstraints b) { return a = a | b; }
constexpr RigidbodyConstraints& operator&=(RigidbodyConstraints& a, RigidbodyConstraints b) { return a = a & b; }

/// Kept for the game's settings; every mode moves a dragged body with a sweep, so none of them tunnels.
enum class CollisionDetection { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

/// How AddForce treats its vector: a force or acceleration over the next physics step, or an instant change.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Makes a node and the colliders below it one body, moved by the physics phase.
///
/// A kinematic body moves only when told (MovePosition, or its node's transform). A dynamic one falls under gravity,
/// keeps its velocity and takes forces, without colliding; when it is dragged it sweeps its solid colliders toward the
/// target and slides along what they hit, and when the drag ends it stops.
class Rigidbody : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    /// Linear damping of a falling body, per second.
    float drag = 0;
    float angularDrag = 0.05f;
    /// World units per second; set by drags to the distance they moved over the step's time.
    Vec3 velocity{0};
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetection collisionDetection = CollisionDetection::Discrete;

    ~Rigidbody() override;

    Vec3 Position() const;
    /// Moves the body to `position` at the next physics phase.
    void MovePosition(Vec3 position);
    /// Turns the body to `rotation` at the next physics phase, unless its rotation is frozen.
    void MoveRotation(Quat rotation);
    /// Pushes a dynamic body; kinematic bodies ignore it.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// Drags the body toward `worldPoint` at every physics phase until cleared; see Physics::Drag.
    void SetDragTarget(Vec3 worldPoint, float damping);
    void ClearDragTarget() { _dragTarget.reset(); }
    std::optional<Vec3> DragTarget() const { return _dragTarget; }
    /// Follows a drag target, or was dragged since the last physics phase.
    bool IsDragged() const { return (_dragTarget && !isKinematic) || _dragged || _wasDragged; }

    bool IsFrozen(RigidbodyConstraints axes) const { return (constraints & axes) != RigidbodyConstraints::None; }
    /// `motion` without the components along frozen axes.
    Vec3 ConstrainMotion(Vec3 motion) const;
    /// The colliders attached to this body: on its node and below, up to the next body.
    std::vector<Collider*> Colliders() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    std::optional<Vec3> _movePosition;
    std::optional<Quat> _moveRotation;
    Vec3 _acceleration{0};  // forces and accelerations waiting for the next step
    std::optional<Vec3> _dragTarget;
    float _dragDamping = 0;
    bool _dragged = false;     // dragged since the last physics phase
    bool _wasDragged = false;  // dragged in the step now reported
    bool _registered = false;
};

/*
 * Keeps the world's list of enabled bodies and stores what the physics step will need. OnEnable
 * and OnDisable add and remove the body, while moves, drag targets and accelerations wait in
 * fields; impulses and velocity changes act on velocity at once. A change to the set of bodies
 * raises bodyGeneration, so colliders look up their cached body again.
 */
#include "Platform/Physics/Rigidbody.h"

#include <algorithm>

#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/Node.h"

namespace {
void Unregister(Rigidbody& body) {
    auto& world = physics_internal::GetWorld();
    auto& bodies = world.bodies;
    bodies.erase(std::remove(bodies.begin(), bodies.end(), &body), bodies.end());
    ++world.bodyGeneration;
}
}  // namespace

Rigidbody::~Rigidbody() {
    // A body destroyed while still registered must leave the list here, or the world would keep a
    // dangling pointer.
    if (_registered) Unregister(*this);
    ++physics_internal::GetWorld().bodyGeneration;  // found by colliders even when it never was enabled
}

Vec3 Rigidbody::Position() const { return node().Position(); }

void Rigidbody::MovePosition(Vec3 position) { _movePosition = position; }

void Rigidbody::MoveRotation(Quat rotation) { _moveRotation = rotation; }

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    // A mass of zero or less makes Force and Impulse add nothing; with mass 2, an impulse of 4
    // along x adds 2 to velocity.x.
    const float inverseMass = mass > 0 ? 1 / mass : 0;
    switch (mode) {
        case ForceMode::Force: _acceleration += force * inverseMass; break;
        case ForceMode::Acceleration: _acceleration += force; break;
        case ForceMode::Impulse: velocity += force * inverseMass; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::SetDragTarget(Vec3 worldPoint, float damping) {
    _dragTarget = worldPoint;
    _dragDamping = damping;
}

Vec3 Rigidbody::ConstrainMotion(Vec3 motion) const {
    if (IsFrozen(RigidbodyConstraints::FreezePositionX)) motion.x = 0;
    if (IsFrozen(RigidbodyConstraints::FreezePositionY)) motion.y = 0;
    if (IsFrozen(RigidbodyConstraints::FreezePositionZ)) motion.z = 0;
    return motion;
}

std::vector<Collider*> Rigidbody::Colliders() const {
    std::vector<Collider*> found;
    // The walk also reaches colliders below a nested body; those are attached to that body and
    // drop out.
    for (Collider* collider : node().GetAllInChildren<Collider>())
        if (collider->AttachedBody() == this) found.push_back(collider);
    return found;
}

void Rigidbody::OnEnable() {
    if (_registered) return;
    _registered = true;
    auto& world = physics_internal::GetWorld();
    world.bodies.push_back(this);
    ++world.bodyGeneration;
}

void Rigidbody::OnDisable() {
    if (!_registered) return;
    _registered = false;
    Unregister(*this);
}

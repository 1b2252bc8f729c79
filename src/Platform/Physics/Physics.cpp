/*
 * Runs the per-frame physics step and keeps the global settings, all in the one World that
 * GetWorld makes on first use. A step settles each body's drag flags and pending moves, lets the
 * free bodies fall, sweeps those with a drag target, and reports contacts last, once its own moves
 * are done.
 */
#include "Platform/Physics/Physics.h"

#include "Platform/Core/Time.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/Engine.h"

namespace physics_internal {
World& GetWorld() {
    // Never destroyed, like the Bullet world it mirrors.
    static World* world = new World;
    return *world;
}
}  // namespace physics_internal

using physics_internal::GetWorld;

void Physics::Install() {
    Engine::AddHook(Engine::Phase::Physics, "physics", [] {
        auto& world = GetWorld();
        if (world.lastSteppedFrame == Time::Frame()) return;  // installed twice: one step a frame all the same
        world.lastSteppedFrame = Time::Frame();
        Step(Time::Delta());
    });
}

void Physics::Step(float seconds) {
    auto& world = GetWorld();
    // Nothing below calls game code, so the list of bodies holds still until the contacts are reported.
    for (Rigidbody* body : world.bodies) {
        // A body let go stops where the finger left it, rather than flying on through what it does not collide with.
        const bool dragEnded = body->_wasDragged && !body->_dragged && !body->_dragTarget;
        if (dragEnded) body->velocity = Vec3(0);
        body->_wasDragged = body->_dragged;
        body->_dragged = false;
        ApplyPendingMoves(*body);
    }
    // A direct Drag call since the last step shows here as _wasDragged, so such a body skips
    // gravity for this step. The other branch drops its gathered acceleration, which would
    // otherwise pile up and kick the body on release.
    for (Rigidbody* body : world.bodies)
        if (!body->isKinematic && !body->_wasDragged && !body->_dragTarget)
            Fall(*body, seconds);
        else
            body->_acceleration = Vec3(0);
    for (Rigidbody* body : world.bodies) {
        if (!body->_dragTarget || body->isKinematic) continue;
        Drag(*body, *body->_dragTarget, body->_dragDamping, seconds);
        // Drag has just set _dragged. Were it left set, a body whose target is then cleared would
        // be stopped one step later than it should.
        body->_dragged = false;
        body->_wasDragged = true;
    }
    ReportContacts();
}

void Physics::ApplyPendingMoves(Rigidbody& body) {
    if (body._movePosition) body.node().SetPosition(*body._movePosition);
    if (body._moveRotation && !body.IsFrozen(RigidbodyConstraints::FreezeRotation))
        body.node().SetRotation(*body._moveRotation);
    body._movePosition.reset();
    body._moveRotation.reset();
}

void Physics::Fall(Rigidbody& body, float seconds) {
    Vec3 velocity = body.velocity + body._acceleration * seconds;
    if (body.useGravity) velocity += GetWorld().gravity * seconds;
    // Dividing, unlike multiplying by 1 - drag * seconds, cannot turn the velocity around: drag 5
    // over 0.5 s divides by 3.5, where the product would scale by -1.5.
    if (body.drag > 0) velocity /= 1 + body.drag * seconds;
    body._acceleration = Vec3(0);
    body.velocity = body.ConstrainMotion(velocity);
    if (body.velocity != Vec3(0)) body.node().SetPosition(body.Position() + body.velocity * seconds);
}

Vec3 Physics::Gravity() { return GetWorld().gravity; }

void Physics::SetGravity(Vec3 gravity) { GetWorld().gravity = gravity; }

bool Physics::QueriesHitTriggers() { return GetWorld().queriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool hit) { GetWorld().queriesHitTriggers = hit; }

void Physics::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerB < 0 || layerA >= Layers::kCount || layerB >= Layers::kCount) return;
    auto& matrix = GetWorld().layerCollision;
    if (collide) {
        // Both rows are written to keep the matrix symmetric, since LayersCollide reads only the
        // first layer's row.
        matrix[layerA] |= 1u << layerB;
        matrix[layerB] |= 1u << layerA;
    } else {
        matrix[layerA] &= ~(1u << layerB);
        matrix[layerB] &= ~(1u << layerA);
    }
}

bool Physics::LayersCollide(int layerA, int layerB) {
    if (layerA < 0 || layerB < 0 || layerA >= Layers::kCount || layerB >= Layers::kCount) return false;
    return (GetWorld().layerCollision[layerA] >> layerB) & 1u;
}

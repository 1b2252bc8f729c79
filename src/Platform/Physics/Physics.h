#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Node.h"

class Collider;
class Rigidbody;
struct Collision;
namespace physics_internal {
struct TouchingPair;
}

/// Whether a query hits trigger colliders: as the global setting says, never, or always.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

/// Where a ray or a swept shape meets a collider.
struct RaycastHit {
    Vec3 point{0};
    /// Points out of the collider, toward where the ray or shape came from.
    Vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
};

/// The physics world: queries, drags and the per-frame step that moves bodies and reports contacts and triggers.
///
/// Queries take a layer mask (by default every layer but "Ignore Raycast") and a trigger rule (by default they hit
/// triggers). They see every collider as its node stands at the moment of the query, and reach at most 10 000 units.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr unsigned kAllLayers = ~0u;

    /// Plugs the physics step into the engine's physics phase; the app calls it once at start.
    static void Install();
    /// One physics phase: pending moves, falling bodies, drag targets, then contact and trigger callbacks.
    static void Step(float seconds);

    // Settings ----------------------------------------------------------------------------------------------------
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);
    /// Whether queries with QueryTriggers::UseGlobal hit triggers (true at start).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    /// Whether colliders of two layers block each other in drags and report contacts (all pairs do at start).
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static bool LayersCollide(int layerA, int layerB);

    // Rays --------------------------------------------------------------------------------------------------------
    /// The nearest collider along the ray. A ray that starts inside a collider does not hit that collider.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                             unsigned layerMask = Layers::kDefaultQueryMask,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// Every collider along the ray, once each, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                              unsigned layerMask = Layers::kDefaultQueryMask,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);

    // Shape casts -------------------------------------------------------------------------------------------------
    // The single casts report the nearest collider the moving shape reaches, skipping those it overlaps at the
    // start. The "All" casts report every collider once, in no particular order, those overlapping at the start
    // included with distance 0, a point where they overlap and a normal against the direction.

    static std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction,
                                             Quat orientation = Quat(1, 0, 0, 0), float maxDistance = kInfinity,
                                             unsigned layerMask = Layers::kDefaultQueryMask,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::vector<RaycastHit> BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction,
                                              Quat orientation = Quat(1, 0, 0, 0), float maxDistance = kInfinity,
                                              unsigned layerMask = Layers::kDefaultQueryMask,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// A capsule whose round ends are centred on `point1` and `point2`.
    static std::optional<RaycastHit> CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                 float maxDistance = kInfinity,
                                                 unsigned layerMask = Layers::kDefaultQueryMask,
                                                 QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::vector<RaycastHit> CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                  float maxDistance = kInfinity,
                                                  unsigned layerMask = Layers::kDefaultQueryMask,
                                                  QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                float maxDistance = kInfinity,
                                                unsigned layerMask = Layers::kDefaultQueryMask,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);

    // Overlaps: the colliders that touch or overlap the shape, oldest collider first ------------------------------
    static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation = Quat(1, 0, 0, 0),
                                             unsigned layerMask = Layers::kDefaultQueryMask,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::vector<Collider*> OverlapCapsule(Vec3 point1, Vec3 point2, float radius,
                                                 unsigned layerMask = Layers::kDefaultQueryMask,
                                                 QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                                unsigned layerMask = Layers::kDefaultQueryMask,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);

    /// The point of `collider` nearest to `point`; `point` itself when it lies inside a solid shape.
    static Vec3 ClosestPoint(Vec3 point, const Collider& collider);

    // Dragging ----------------------------------------------------------------------------------------------------
    /// Moves a dynamic body toward `target` at once and returns where it ends.
    ///
    /// It covers the fraction 1 - e^(-damping * seconds) of the way (all of it for damping <= 0), minus the frozen
    /// axes, by sweeping its solid colliders against the other solid colliders of layers that collide with theirs:
    /// it stops a skin's width before what it hits and slides along it, so it neither passes through anything at any
    /// speed nor catches on the seam between two walls in line. It goes at most 1000 units a call. A kinematic or
    /// inactive body does not move. The body's velocity becomes the distance moved over `seconds`.
    static Vec3 Drag(Rigidbody& body, Vec3 target, float damping, float seconds);

    /// The gap a dragged body keeps from what it slides along.
    static constexpr float kSkin = 0.01f;
    /// Colliders closer than this touch, for contacts and triggers.
    static constexpr float kContactOffset = 0.015f;

private:
    static void ApplyPendingMoves(Rigidbody& body);
    static void Fall(Rigidbody& body, float seconds);
    static Vec3 SlideMotion(Rigidbody& body, Vec3 motion);
    static void ReportContacts();
    static void Announce(bool enter, const physics_internal::TouchingPair& pair);
    static void Tell(Collider& self, Collider& other, bool enter, const Collision* collision);
};

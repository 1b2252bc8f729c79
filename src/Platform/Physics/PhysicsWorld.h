#pragma once

// The physics module's own view of its world; nothing outside src/Platform/Physics includes it. Bullet stays in
// BulletWorld.cpp: everything here speaks in the game's vectors.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/MeshCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Node.h"

namespace physics_internal {

/// A shape placed in the world: a collider as it stands now, or the shape of a query.
struct WorldShape {
    enum class Kind : unsigned char { Box, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 origin{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0};    // box
    float radius = 0;       // capsule; a sphere when halfSegment is 0
    float halfSegment = 0;  // capsule: its end spheres are centred at +-halfSegment along `axis`
    int axis = 1;           // capsule: 0, 1, 2 for local x, y, z
    bool convex = false;    // mesh
    Vec3 scale{1};          // mesh: applied to its vertices before the rotation
    std::shared_ptr<const CollisionMesh> mesh;
    unsigned meshVersion = 0;

    Vec3 Axis() const;
    /// The local frame of the shape: world -> local and back.
    Vec3 ToLocal(Vec3 world) const { return glm::inverse(rotation) * (world - origin); }
    Vec3 ToWorld(Vec3 local) const { return rotation * local + origin; }
};

struct BulletBody;

/// What the physics world keeps of one collider.
struct ColliderState {
    uint64_t id = 0;                // stable order of colliders, for deterministic results
    WorldShape shape;               // as last refreshed
    unsigned poseVersion = 0;       // of the node when the shape was refreshed
    std::array<float, 8> fields{};  // the collider's shape fields then
    bool fresh = false;             // shape has been refreshed at least once
    bool bulletStale = true;        // shape changed since Bullet last saw it
    BulletBody* bullet = nullptr;   // created when first added to the world
    bool inWorld = false;
    Rigidbody* body = nullptr;  // cached attached body
    unsigned bodyGeneration = 0;
    unsigned bodyPoseVersion = 0;

    ~ColliderState();
    /// Brings `shape` up to date with the collider; true when it changed.
    bool Refresh(const Collider& collider);
};

using ColliderFilter = std::function<bool(const Collider&)>;

struct Hit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point{0};
    Vec3 normal{0};
};

/// Two colliders that touch, with the points where they do (normals on `b` toward `a`).
struct Touch {
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::vector<ContactPoint> contacts;
    // For a pair that stood still, the contacts kept from an earlier search in place of `contacts`: valid until the
    // next search, they save copying them into a list of their own.
    const std::vector<ContactPoint>* kept = nullptr;
};

/// Two colliders that touched at the last step, the one made first as `a`.
struct TouchingPair {
    Handle<Collider> a, b;
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // normals on b, toward a
};

/// What the physics module keeps between frames.
struct World {
    std::vector<Collider*> colliders;  // in the world, in the order they were added
    std::vector<Rigidbody*> bodies;    // enabled, in the order they were enabled
    uint64_t nextColliderId = 1;
    unsigned bodyGeneration = 1;  // changes when a body appears or goes, so colliders look theirs up again
    std::array<unsigned, Layers::kCount> layerCollision;
    Vec3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    int64_t lastSteppedFrame = -1;

    // Touching at the last step, sorted by their colliders' ids (a flat list: it is remade every step).
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, TouchingPair>> pairs;

    World() { layerCollision.fill(~0u); }
};

World& GetWorld();

// Colliders in the Bullet world (BulletWorld.cpp) ------------------------------------------------------------------
void AddCollider(Collider& collider);
void RemoveCollider(Collider& collider);
/// Brings every collider in the world up to date with its node.
void SyncColliders();

// Queries against the colliders in the world (BulletWorld.cpp) ----------------------------------------------------
std::vector<Hit> CastRay(Vec3 origin, Vec3 direction, float length, const ColliderFilter& filter, bool nearestOnly);
std::vector<Hit> CastShape(const WorldShape& shape, Vec3 direction, float length, const ColliderFilter& filter,
                           bool nearestOnly);
/// Sweeps a collider's own shape, moved by `offset`; nothing for concave meshes, which cannot be swept.
std::optional<Hit> CastCollider(const Collider& collider, Vec3 offset, Vec3 direction, float length,
                                const ColliderFilter& filter);
/// Colliders that touch or overlap the shape, each with a point where they do, in world order.
std::vector<Hit> OverlapShape(const WorldShape& shape, const ColliderFilter& filter);
/// Every pair of colliders in the world that touch and that `track` accepts.
std::vector<Touch> FindTouches(const std::function<bool(const Collider&, const Collider&)>& track);

// Shared rules ----------------------------------------------------------------------------------------------------
/// A query's filter from its mask and trigger rule.
ColliderFilter QueryFilter(unsigned layerMask, bool hitTriggers);
/// Forgets the touching pairs of a collider that leaves the world, without reporting them.
void ForgetPairs(uint64_t colliderId);

}  // namespace physics_internal

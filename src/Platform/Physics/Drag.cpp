// The dragged body: a sweep of its solid colliders toward the finger that stops short of what it meets and slides
// along it. Sweeping the whole step at once is what keeps a fast finger from pulling a block through a wall.

#include <algorithm>
#include <cmath>

#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PhysicsWorld.h"

using physics_internal::Hit;

namespace {

// Enough for a corner (two walls) and the floor, with one to spare.
constexpr int kSlideIterations = 5;
// Sweeps lose precision far out; no finger asks for more than this in one step.
constexpr float kMaxStep = 1000;
constexpr float kMinMotion = 1e-5f;
// Below this cosine between the motion and a wall's normal the body is sliding along the wall rather than toward it;
// it then keeps the gap it has instead of backing off a long way to make it a full skin.
constexpr float kMinApproach = 0.05f;

struct Blocker {
    Hit hit;
    const Collider* mover = nullptr;
};

std::vector<const Collider*> SolidColliders(const Rigidbody& body) {
    std::vector<const Collider*> solid;
    for (const Collider* collider : body.Colliders())
        if (collider->InWorld() && !collider->isTrigger) solid.push_back(collider);
    return solid;
}

// What stops one of the body's colliders: solid colliders of other bodies (or none), on layers that collide.
physics_internal::ColliderFilter Blocks(const Collider& mover, const Rigidbody& body) {
    return [&mover, &body](const Collider& other) {
        if (&other == &mover || other.isTrigger || other.AttachedBody() == &body) return false;
        return Physics::LayersCollide(mover.Layer(), other.Layer());
    };
}

std::optional<Blocker> FirstBlocker(const std::vector<const Collider*>& movers, const Rigidbody& body, Vec3 offset,
                                    Vec3 direction, float length) {
    std::optional<Blocker> first;
    for (const Collider* mover : movers) {
        auto hit = physics_internal::CastCollider(*mover, offset, direction, length, Blocks(*mover, body));
        if (hit && (!first || hit->distance < first->hit.distance)) first = Blocker{*hit, mover};
    }
    return first;
}

// The part of `motion` that goes along the wall, held back by friction in proportion to how hard it presses.
Vec3 Slide(Vec3 motion, Vec3 normal, const PhysicsMaterial& a, const PhysicsMaterial& b) {
    const float into = glm::dot(motion, normal);
    if (into >= 0) return motion;
    const Vec3 along = motion - normal * into;
    const float alongLength = glm::length(along);
    const float pressed = -into;
    const float grip =
        PhysicsMaterial::Combine(a.staticFriction, a.frictionCombine, b.staticFriction, b.frictionCombine);
    if (alongLength <= grip * pressed) return Vec3(0);
    const float slip =
        PhysicsMaterial::Combine(a.dynamicFriction, a.frictionCombine, b.dynamicFriction, b.frictionCombine);
    return along * std::max(0.f, 1 - slip * pressed / alongLength);
}

// Keeps motion that a new wall turned back into an earlier wall on the line where the two meet.
Vec3 AlongCreases(Vec3 motion, Vec3 normal, const std::vector<Vec3>& earlier) {
    for (const Vec3& plane : earlier) {
        if (glm::dot(motion, plane) >= -1e-6f) continue;
        const Vec3 crease = glm::cross(plane, normal);
        const float length = glm::length(crease);
        if (length < 1e-4f) return Vec3(0);
        motion = crease * (glm::dot(motion, crease) / (length * length));
    }
    return motion;
}

}  // namespace

Vec3 Physics::SlideMotion(Rigidbody& body, Vec3 motion) {
    const auto movers = SolidColliders(body);
    if (movers.empty()) return motion;
    if (const float length = glm::length(motion); length > kMaxStep) motion *= kMaxStep / length;
    Vec3 moved(0), remaining = motion;
    std::vector<Vec3> walls;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = glm::length(remaining);
        if (length < kMinMotion) break;
        const Vec3 direction = remaining / length;
        const auto blocker = FirstBlocker(movers, body, moved, direction, length + kSkin);
        if (!blocker) {
            moved += remaining;
            break;
        }
        // Only the free axes can slide off a wall; one that leans on a frozen axis holds the body where it is.
        Vec3 normal = body.ConstrainMotion(blocker->hit.normal);
        if (glm::length(normal) < 1e-4f) break;
        normal = glm::normalize(normal);
        const float approach = -glm::dot(direction, normal);
        const float travel = std::clamp(blocker->hit.distance - kSkin / std::max(approach, kMinApproach), 0.f, length);
        moved += direction * travel;
        remaining = direction * (length - travel);
        remaining = Slide(remaining, normal, blocker->mover->material, blocker->hit.collider->material);
        remaining = body.ConstrainMotion(AlongCreases(remaining, normal, walls));
        walls.push_back(normal);
    }
    return moved;
}

Vec3 Physics::Drag(Rigidbody& body, Vec3 target, float damping, float seconds) {
    const Vec3 from = body.Position();
    if (body.isKinematic || !body.IsActiveAndEnabled()) return from;
    seconds = std::max(seconds, 0.f);
    const float share = damping <= 0 ? 1.f : 1.f - std::exp(-damping * seconds);
    physics_internal::SyncColliders();
    const Vec3 moved = SlideMotion(body, body.ConstrainMotion((target - from) * share));
    if (moved != Vec3(0)) body.node().SetPosition(from + moved);
    body.velocity = seconds > 0 ? moved / seconds : Vec3(0);
    body._dragged = true;
    return from + moved;
}

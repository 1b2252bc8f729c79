// Rays, shape casts, overlaps and closest points against the colliders in the world.

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PhysicsWorld.h"

using physics_internal::ColliderFilter;
using physics_internal::Hit;
using physics_internal::WorldShape;

namespace physics_internal {
// Builds the layer and trigger test that the queries below share. It captures copies, so the
// filter stays valid after this call returns. Bit n of the mask stands for layer n: mask 5 (binary
// 101) lets layers 0 and 2 through.
ColliderFilter QueryFilter(unsigned layerMask, bool hitTriggers) {
    return [layerMask, hitTriggers](const Collider& collider) {
        const int layer = collider.Layer();
        // The range test has to come before the shift, because shifting by a negative or too large
        // count is undefined in C++.
        if (layer < 0 || layer >= Layers::kCount || !((layerMask >> layer) & 1u)) return false;
        return hitTriggers || !collider.isTrigger;
    };
}
}  // namespace physics_internal

namespace {

bool HitTriggers(QueryTriggers triggers) {
    return triggers == QueryTriggers::Collide ||
           (triggers == QueryTriggers::UseGlobal && Physics::QueriesHitTriggers());
}

// Scales a direction to length 1, so that (0, 0, 5) and (0, 0, 1) give the same query and
// maxDistance does not depend on the caller's vector length. The negated comparison also turns
// away NaN, which a plain "length <= 1e-12f" would let through. Callers answer an empty result
// with no hits.
std::optional<Vec3> Direction(Vec3 direction) {
    const float length = glm::length(direction);
    if (!(length > 1e-12f)) return std::nullopt;
    return direction / length;
}

RaycastHit Public(const Hit& hit) { return {hit.point, hit.normal, hit.distance, hit.collider}; }

// The rotation that turns unit vector `from` onto unit vector `to`.
Quat FromTo(Vec3 from, Vec3 to) {
    const float d = glm::dot(from, to);
    // For nearly opposite vectors both 1 + d and the cross product shrink toward zero, leaving
    // nothing reliable to normalize. Any half turn about an axis perpendicular to `from` will do
    // instead. The side vector is picked so that it is not parallel to `from`: for (0, 1, 0) it is
    // the x axis, and the turn goes about (0, 0, -1).
    if (d < -0.9999f) {
        const Vec3 side = std::abs(from.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(glm::cross(from, side)));
    }
    const Vec3 c = glm::cross(from, to);
    // The parts (1 + cos, sin * axis) are a multiple of the half-angle quaternion, so normalizing
    // is enough and no trigonometry is needed. From y to x, d is 0 and c is (0, 0, -1), which
    // gives a quarter turn about -z.
    return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

WorldShape Box(Vec3 center, Vec3 halfExtents, Quat orientation) {
    WorldShape shape;
    shape.kind = WorldShape::Kind::Box;
    shape.origin = center;
    shape.rotation = glm::normalize(orientation);
    // Negative half extents describe the same box as positive ones.
    shape.halfExtents = glm::abs(halfExtents);
    return shape;
}

// Turns two end points into a centre, a half length and a rotation from the y axis (axis 1) onto
// the segment. Points (0, 0, 0) and (0, 4, 0) give origin (0, 2, 0) and halfSegment 2.
WorldShape Capsule(Vec3 point1, Vec3 point2, float radius) {
    WorldShape shape;
    shape.kind = WorldShape::Kind::Capsule;
    shape.origin = (point1 + point2) * 0.5f;
    shape.axis = 1;
    shape.radius = std::abs(radius);
    const Vec3 along = point2 - point1;
    shape.halfSegment = glm::length(along) * 0.5f;
    // With equal points there is no direction to turn to, and the division would be by zero, so
    // the rotation keeps its default. The sphere queries rely on this: they pass the same point
    // twice.
    if (shape.halfSegment > 0) shape.rotation = FromTo(Vec3(0, 1, 0), along / (2 * shape.halfSegment));
    return shape;
}

// A solid shape that already holds the start of a ray is not hit by it; a concave mesh holds nothing.
bool Holds(const Collider& collider, Vec3 point) { return collider.ClosestPoint(point) == point; }

// Works in two passes: first what the shape overlaps where it starts, then what it meets on the
// way. The result is not sorted by distance.
std::vector<RaycastHit> CastAll(const WorldShape& shape, Vec3 direction, float maxDistance, unsigned layerMask,
                                QueryTriggers triggers) {
    const auto unit = Direction(direction);
    if (!unit) return {};
    const ColliderFilter filter = physics_internal::QueryFilter(layerMask, HitTriggers(triggers));
    std::vector<RaycastHit> hits;
    for (const Hit& overlap : physics_internal::OverlapShape(shape, filter))
        hits.push_back({overlap.point, -*unit, 0, overlap.collider});
    // Leaves out colliders already listed as overlaps, so none is reported by both passes. The
    // filter reads `hits` by reference, so the overlaps must be gathered before the cast runs.
    const ColliderFilter notYetHit = [&](const Collider& collider) {
        if (!filter(collider)) return false;
        return std::none_of(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == &collider; });
    };
    for (const Hit& hit : physics_internal::CastShape(shape, *unit, maxDistance, notYetHit, false))
        hits.push_back(Public(hit));
    return hits;
}

// Finds the starting overlaps only to exclude them. A box that already rests in a floor can thus
// still report the wall ahead of it.
std::optional<RaycastHit> CastNearest(const WorldShape& shape, Vec3 direction, float maxDistance, unsigned layerMask,
                                      QueryTriggers triggers) {
    const auto unit = Direction(direction);
    if (!unit) return std::nullopt;
    const ColliderFilter filter = physics_internal::QueryFilter(layerMask, HitTriggers(triggers));
    const auto overlaps = physics_internal::OverlapShape(shape, filter);
    const ColliderFilter outside = [&](const Collider& collider) {
        if (!filter(collider)) return false;
        return std::none_of(overlaps.begin(), overlaps.end(), [&](const Hit& h) { return h.collider == &collider; });
    };
    const auto hits = physics_internal::CastShape(shape, *unit, maxDistance, outside, true);
    if (hits.empty()) return std::nullopt;
    // Picks the nearest hit itself, so the answer does not depend on how many hits the cast
    // returns or in what order.
    return Public(
        *std::min_element(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; }));
}

// Keeps the order of the hits, so the oldest-first order that the overlap queries promise rests on
// OverlapShape.
std::vector<Collider*> Colliders(const std::vector<Hit>& hits) {
    std::vector<Collider*> found;
    for (const Hit& hit : hits) found.push_back(hit.collider);
    return found;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask,
                                            QueryTriggers triggers) {
    const auto unit = Direction(direction);
    if (!unit) return {};
    const ColliderFilter mask = physics_internal::QueryFilter(layerMask, HitTriggers(triggers));
    // The cheap mask test comes first, so the closest point is worked out only for colliders that
    // the query could hit at all.
    const ColliderFilter filter = [&](const Collider& c) { return mask(c) && !Holds(c, origin); };
    std::vector<RaycastHit> hits;
    for (const Hit& hit : physics_internal::CastRay(origin, *unit, maxDistance, filter, false))
        hits.push_back(Public(hit));
    // Hits at equal distance come out in no fixed order, as std::sort is not stable.
    std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

// Applies the same filter as RaycastAll, so a ray starting inside a solid collider passes on to
// the next one.
std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask,
                                           QueryTriggers triggers) {
    const auto unit = Direction(direction);
    if (!unit) return std::nullopt;
    const ColliderFilter mask = physics_internal::QueryFilter(layerMask, HitTriggers(triggers));
    const ColliderFilter filter = [&](const Collider& c) { return mask(c) && !Holds(c, origin); };
    const auto hits = physics_internal::CastRay(origin, *unit, maxDistance, filter, true);
    if (hits.empty()) return std::nullopt;
    return Public(
        *std::min_element(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; }));
}

std::optional<RaycastHit> Physics::BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation,
                                           float maxDistance, unsigned layerMask, QueryTriggers triggers) {
    return CastNearest(Box(center, halfExtents, orientation), direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation,
                                            float maxDistance, unsigned layerMask, QueryTriggers triggers) {
    return CastAll(Box(center, halfExtents, orientation), direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                               float maxDistance, unsigned layerMask, QueryTriggers triggers) {
    return CastNearest(Capsule(point1, point2, radius), direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                float maxDistance, unsigned layerMask, QueryTriggers triggers) {
    return CastAll(Capsule(point1, point2, radius), direction, maxDistance, layerMask, triggers);
}

// A sphere is a capsule whose two ends coincide, so it needs no shape kind of its own.
std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              unsigned layerMask, QueryTriggers triggers) {
    return CastNearest(Capsule(origin, origin, radius), direction, maxDistance, layerMask, triggers);
}

// The overlap queries take no direction, so the empty-direction exit of the casts has no
// counterpart here.
std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, unsigned layerMask,
                                           QueryTriggers triggers) {
    return Colliders(physics_internal::OverlapShape(Box(center, halfExtents, orientation),
                                                    physics_internal::QueryFilter(layerMask, HitTriggers(triggers))));
}

std::vector<Collider*> Physics::OverlapCapsule(Vec3 point1, Vec3 point2, float radius, unsigned layerMask,
                                               QueryTriggers triggers) {
    return Colliders(physics_internal::OverlapShape(Capsule(point1, point2, radius),
                                                    physics_internal::QueryFilter(layerMask, HitTriggers(triggers))));
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, unsigned layerMask, QueryTriggers triggers) {
    return Colliders(physics_internal::OverlapShape(Capsule(center, center, radius),
                                                    physics_internal::QueryFilter(layerMask, HitTriggers(triggers))));
}

// Asks the collider directly: neither the layer mask nor the trigger setting plays a part.
Vec3 Physics::ClosestPoint(Vec3 point, const Collider& collider) { return collider.ClosestPoint(point); }

/*
 * Keeps a cached world shape for each collider and answers bounds and nearest-point questions from
 * it, without asking Bullet. Refresh compares the node's pose version and the shape fields with
 * those it last saw, and has the derived class describe the shape again when they differ, so the
 * shape must be read only after Refresh. The same state tells the Bullet side when its copy is out
 * of date. Enabling and disabling put the collider into the world and take it out.
 */
#include "Platform/Physics/Collider.h"

#include <algorithm>
#include <optional>

#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/Node.h"

using physics_internal::WorldShape;

namespace physics_internal {

ColliderState& StateOf(const Collider& collider) { return *collider._state; }

Vec3 WorldShape::Axis() const {
    Vec3 local(0);
    local[axis] = 1;
    return rotation * local;
}

bool ColliderState::Refresh(const Collider& collider) {
    const unsigned version = collider.node().PoseVersion();
    const auto now = collider.ShapeFields();
    if (fresh && version == poseVersion && now == fields) return false;
    collider.DescribeShape(shape);
    poseVersion = version;
    fields = now;
    fresh = true;
    // Stays set until Sync clears it. Sync goes by this flag and not by the result of Refresh, so
    // a change first noticed by Bounds or ClosestPoint still reaches Bullet.
    bulletStale = true;
    return true;
}

}  // namespace physics_internal

namespace {

Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // A capsule shrunk to a sphere has both ends in one place; t is then 0 instead of 0 / 0.
    const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.f, 1.f) : 0.f;
    return a + ab * t;
}

// The nearest point of triangle abc to p, by the region of the triangle that p projects into.
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 and -d3 measure p along ab from either end: with ab 4 long and p 1 past a, 4 / (4 + 12) =
    // 0.25 of the way.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // p projects inside the face. The three areas, divided by their sum, are the weights of a, b
    // and c; that of a is implied.
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// In the mesh's local frame, scale applied; nothing when the point lies inside. Only a convex mesh has an inside: a
// point behind its nearest face, as seen from the centre of the vertices.
std::optional<Vec3> ClosestOnMesh(const WorldShape& shape, Vec3 local) {
    const auto& mesh = *shape.mesh;
    Vec3 best = local, centroid(0);
    float bestDistance2 = std::numeric_limits<float>::infinity();
    Vec3 bestNormal(0);
    for (const Vec3& v : mesh.vertices) centroid += v * shape.scale;
    centroid /= float(std::max<size_t>(mesh.vertices.size(), 1));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]] * shape.scale;
        const Vec3 b = mesh.vertices[mesh.indices[i + 1]] * shape.scale;
        const Vec3 c = mesh.vertices[mesh.indices[i + 2]] * shape.scale;
        const Vec3 q = ClosestOnTriangle(local, a, b, c);
        const float d2 = glm::dot(q - local, q - local);
        if (d2 < bestDistance2) {
            bestDistance2 = d2;
            best = q;
            bestNormal = glm::cross(b - a, c - a);
            // Turned away from the centroid, so that neither winding order nor a mirrored scale
            // upsets the inside test.
            if (glm::dot(bestNormal, (a + b + c) / 3.f - centroid) < 0) bestNormal = -bestNormal;
        }
    }
    // Inside, the step from the surface to the point runs against the outward normal. A point on
    // the face gives 0 and counts as surface.
    if (shape.convex && glm::dot(local - best, bestNormal) < 0) return std::nullopt;
    return best;
}

}  // namespace

Collider::Collider() : _state(std::make_unique<physics_internal::ColliderState>()) {
    _state->id = physics_internal::GetWorld().nextColliderId++;
}

Collider::~Collider() {
    // The derived part is already gone, so its overrides can't be called from here. Left in the
    // list, the pointer would dangle and SyncColliders would follow it.
    if (_state->inWorld) physics_internal::RemoveCollider(*this);
}

int Collider::Layer() const { return node().Layer(); }

bool Collider::InWorld() const { return _state->inWorld; }

void Collider::OnEnable() { physics_internal::AddCollider(*this); }

void Collider::OnDisable() { physics_internal::RemoveCollider(*this); }

Rigidbody* Collider::AttachedBody() const {
    auto& state = *_state;
    const unsigned generation = physics_internal::GetWorld().bodyGeneration;
    const unsigned version = node().PoseVersion();
    // A null result is cached too, and holds until either number changes.
    if (state.bodyGeneration != generation || state.bodyPoseVersion != version) {
        state.body = node().GetInParent<Rigidbody>();
        state.bodyGeneration = generation;
        state.bodyPoseVersion = version;
    }
    return state.body;
}

::Bounds Collider::Bounds() const {
    _state->Refresh(*this);
    const WorldShape& s = _state->shape;
    switch (s.kind) {
        case WorldShape::Kind::Box: {
            const glm::mat3 r = glm::mat3_cast(s.rotation);
            // The columns are the box's axes in world space. Half extents of 1 turned 45 degrees
            // about y reach 0.707 + 0.707 = 1.414 along x and z.
            const Vec3 extents =
                glm::abs(r[0]) * s.halfExtents.x + glm::abs(r[1]) * s.halfExtents.y + glm::abs(r[2]) * s.halfExtents.z;
            return {s.origin, extents};
        }
        case WorldShape::Kind::Capsule: {
            const Vec3 reach = glm::abs(s.Axis()) * s.halfSegment + Vec3(s.radius);
            return {s.origin, reach};
        }
        case WorldShape::Kind::Mesh: {
            if (!s.mesh || s.mesh->vertices.empty()) return {s.origin, Vec3(0)};
            Vec3 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
            for (const Vec3& v : s.mesh->vertices) {
                const Vec3 w = s.ToWorld(v * s.scale);
                low = glm::min(low, w);
                high = glm::max(high, w);
            }
            return ::Bounds::FromMinMax(low, high);
        }
    }
    return {};
}

Vec3 Collider::ClosestPoint(Vec3 worldPoint) const {
    _state->Refresh(*this);
    const WorldShape& s = _state->shape;
    const Vec3 local = s.ToLocal(worldPoint);
    // A point inside comes back exactly as given, so that callers can tell.
    switch (s.kind) {
        case WorldShape::Kind::Box:
            if (glm::all(glm::lessThanEqual(glm::abs(local), s.halfExtents))) return worldPoint;
            return s.ToWorld(glm::clamp(local, -s.halfExtents, s.halfExtents));
        case WorldShape::Kind::Capsule: {
            Vec3 end(0);
            end[s.axis] = s.halfSegment;
            const Vec3 core = ClosestOnSegment(local, -end, end);
            const Vec3 away = local - core;
            const float distance = glm::length(away);
            // A point on the core has distance 0 and leaves here, since the radius is never
            // negative, so the division below never meets a zero.
            if (distance <= s.radius) return worldPoint;
            return s.ToWorld(core + away * (s.radius / distance));
        }
        case WorldShape::Kind::Mesh:
            if (!s.mesh || s.mesh->indices.size() < 3) return s.origin;
            if (auto surface = ClosestOnMesh(s, local)) return s.ToWorld(*surface);
            return worldPoint;
    }
    return worldPoint;
}

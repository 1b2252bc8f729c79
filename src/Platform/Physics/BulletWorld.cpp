// The one place that speaks to Bullet: the collision world, each collider's object and shape, and the queries.

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <unordered_map>

#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/Node.h"

namespace physics_internal {
namespace {

// Bullet rounds the edges of a box by its margin. A thin margin keeps faces flat to their edges, so that rays and
// casts near an edge see the box as drawn, and two boxes side by side leave no groove between them.
constexpr float kBoxMargin = 0.005f;
// A hull is inflated by its margin, so it stays thin.
constexpr float kHullMargin = 0.001f;
constexpr float kMinSize = 1e-4f;
// Shapes this close count as touching in overlap queries.
constexpr float kTouchTolerance = 1e-3f;
// Bullet keeps contact points between pairs up to this gap; contacts use those within Physics::kContactOffset.
constexpr float kContactBreaking = 0.02f;
// Queries reach at most this far: beyond it a float's fraction of the way loses millimetres.
constexpr float kMaxReach = 1e4f;

btVector3 Bt(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion Bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform Pose(const WorldShape& s) { return btTransform(Bt(s.rotation), Bt(s.origin)); }
Vec3 Unit(const btVector3& v) {
    const Vec3 g = Glm(v);
    const float length = glm::length(g);
    return length > 0 ? g / length : g;
}

struct Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    Bullet() {
        // One absolute threshold for every pair, rather than one that grows with the shapes.
        dispatcher.setDispatcherFlags(0);
        // Bullet's own box-box test reports only overlaps; the general one also sees boxes a hair apart, which is how
        // a dragged box resting a skin away from a wall still touches it.
        const int hull = CONVEX_HULL_SHAPE_PROXYTYPE;
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                               configuration.getCollisionAlgorithmCreateFunc(hull, hull));
        dispatcher.registerClosestPointsCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                                   configuration.getClosestPointsAlgorithmCreateFunc(hull, hull));
        gContactBreakingThreshold = kContactBreaking;
        world.setForceUpdateAllAabbs(false);
    }
};

// Never destroyed, so that colliders that outlive static destruction still find it.
Bullet& B() {
    static Bullet* bullet = new Bullet;
    return *bullet;
}

Collider* ColliderOf(const btCollisionObject* object) { return static_cast<Collider*>(object->getUserPointer()); }

bool Passes(const ColliderFilter& filter, btBroadphaseProxy* proxy) {
    return filter(*ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
}

// Keeps the nearest hit of each collider: concave meshes report one per triangle.
void Record(std::vector<Hit>& hits, Hit hit) {
    for (Hit& h : hits)
        if (h.collider == hit.collider) {
            if (hit.distance < h.distance) h = hit;
            return;
        }
    hits.push_back(hit);
}

}  // namespace

/// The Bullet side of one collider.
struct BulletBody {
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::vector<btScalar> vertexData;
    std::vector<int> indexData;
    WorldShape built;    // the dimensions the shape was made for
    bool added = false;  // in Bullet's world
    // Taken from one count for all bodies each time this one is made, placed or moved: two bodies whose stamps are
    // as they were still touch as they did.
    uint64_t stamp = 0;
};

namespace {

bool SameDimensions(const WorldShape& a, const WorldShape& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case WorldShape::Kind::Box: return a.halfExtents == b.halfExtents;
        case WorldShape::Kind::Capsule:
            return a.radius == b.radius && a.halfSegment == b.halfSegment && a.axis == b.axis;
        case WorldShape::Kind::Mesh:
            return a.mesh == b.mesh && a.meshVersion == b.meshVersion && a.scale == b.scale && a.convex == b.convex;
    }
    return false;
}

std::unique_ptr<btConvexShape> MakeConvex(const WorldShape& s) {
    if (s.kind == WorldShape::Kind::Box) {
        auto box = std::make_unique<btBoxShape>(Bt(glm::max(s.halfExtents, Vec3(kMinSize))));
        box->setMargin(std::min(kBoxMargin, box->getMargin()));
        return box;
    }
    const float radius = std::max(s.radius, kMinSize);
    const float length = 2 * s.halfSegment;
    if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
    if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, length);
    return std::make_unique<btCapsuleShape>(radius, length);
}

// Vertices are scaled here, so the object's transform carries only the node's rotation and position.
std::unique_ptr<btCollisionShape> MakeMesh(const WorldShape& s, BulletBody& body) {
    if (!s.mesh || s.mesh->indices.size() < 3) return nullptr;
    const auto& mesh = *s.mesh;
    if (s.convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vec3& v : mesh.vertices) hull->addPoint(Bt(v * s.scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(kHullMargin);
        return hull;
    }
    body.vertexData.clear();
    body.indexData.clear();
    for (const Vec3& v : mesh.vertices)
        for (int i = 0; i < 3; ++i) body.vertexData.push_back((v * s.scale)[i]);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (std::max({a, b, c}) >= mesh.vertices.size()) continue;
        body.indexData.insert(body.indexData.end(), {int(a), int(b), int(c)});
    }
    if (body.indexData.empty()) return nullptr;
    body.triangles = std::make_unique<btTriangleIndexVertexArray>(int(body.indexData.size() / 3), body.indexData.data(),
                                                                  int(3 * sizeof(int)), int(mesh.vertices.size()),
                                                                  body.vertexData.data(), int(3 * sizeof(btScalar)));
    return std::make_unique<btBvhTriangleMeshShape>(body.triangles.get(), true);
}

uint64_t NextStamp() {
    static uint64_t stamps = 0;
    return ++stamps;
}

void Rebuild(BulletBody& body, const WorldShape& s) {
    body.stamp = NextStamp();
    if (body.added) {
        B().world.removeCollisionObject(&body.object);
        body.added = false;
    }
    body.shape = s.kind == WorldShape::Kind::Mesh ? MakeMesh(s, body) : MakeConvex(s);
    body.built = s;
    if (!body.shape) return;  // a mesh without triangles waits for its triangles
    body.object.setCollisionShape(body.shape.get());
    body.object.setWorldTransform(Pose(s));
    B().world.addCollisionObject(&body.object);
    body.added = true;
}

void Sync(Collider& collider) {
    ColliderState& state = StateOf(collider);
    state.Refresh(collider);
    if (!state.bulletStale) return;
    state.bulletStale = false;
    BulletBody& body = *state.bullet;
    if (!body.shape || !SameDimensions(body.built, state.shape)) return Rebuild(body, state.shape);
    body.object.setWorldTransform(Pose(state.shape));
    B().world.updateSingleAabb(&body.object);
    body.stamp = NextStamp();
}

}  // namespace

ColliderState::~ColliderState() { delete bullet; }

void AddCollider(Collider& collider) {
    ColliderState& state = StateOf(collider);
    if (state.inWorld) return;
    if (!state.bullet) {
        state.bullet = new BulletBody;
        state.bullet->object.setUserPointer(&collider);
        state.bullet->object.setActivationState(DISABLE_DEACTIVATION);
    }
    state.inWorld = true;
    state.bulletStale = true;
    state.bullet->shape.reset();  // rebuilt from the shape as it is now
    Sync(collider);
    GetWorld().colliders.push_back(&collider);
}

void RemoveCollider(Collider& collider) {
    ColliderState& state = StateOf(collider);
    if (!state.inWorld) return;
    state.inWorld = false;
    if (state.bullet->added) {
        B().world.removeCollisionObject(&state.bullet->object);
        state.bullet->added = false;
    }
    auto& colliders = GetWorld().colliders;
    colliders.erase(std::find(colliders.begin(), colliders.end(), &collider));
    ForgetPairs(state.id);
}

void SyncColliders() {
    for (Collider* collider : GetWorld().colliders) Sync(*collider);
}

// Rays ------------------------------------------------------------------------------------------------------------

namespace {
struct RayCollector : btCollisionWorld::RayResultCallback {
    const ColliderFilter& filter;
    bool nearestOnly;
    float length;
    std::vector<Hit> hits;

    RayCollector(const ColliderFilter& f, bool nearest, float l) : filter(f), nearestOnly(nearest), length(l) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Passes(filter, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_collisionObject = r.m_collisionObject;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Record(hits, {ColliderOf(r.m_collisionObject), r.m_hitFraction * length, Vec3(0), Unit(n)});
        if (nearestOnly) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};
}  // namespace

std::vector<Hit> CastRay(Vec3 origin, Vec3 direction, float length, const ColliderFilter& filter, bool nearestOnly) {
    SyncColliders();
    length = std::min(length, kMaxReach);
    if (!(length > 0)) return {};
    RayCollector collector(filter, nearestOnly, length);
    B().world.rayTest(Bt(origin), Bt(origin + direction * length), collector);
    for (Hit& hit : collector.hits) hit.point = origin + direction * hit.distance;
    return std::move(collector.hits);
}

// Sweeps ----------------------------------------------------------------------------------------------------------

namespace {
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const ColliderFilter& filter;
    bool nearestOnly;
    float length;
    std::vector<Hit> hits;

    SweepCollector(const ColliderFilter& f, bool nearest, float l) : filter(f), nearestOnly(nearest), length(l) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Passes(filter, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Record(hits, {ColliderOf(r.m_hitCollisionObject), r.m_hitFraction * length, Glm(r.m_hitPointLocal), Unit(n)});
        if (nearestOnly) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

std::vector<Hit> Sweep(const btConvexShape& shape, const btTransform& from, Vec3 direction, float length,
                       const ColliderFilter& filter, bool nearestOnly) {
    length = std::min(length, kMaxReach);
    if (!(length > 0)) return {};
    btTransform to = from;
    to.setOrigin(from.getOrigin() + Bt(direction * length));
    SweepCollector collector(filter, nearestOnly, length);
    B().world.convexSweepTest(&shape, from, to, collector);
    return std::move(collector.hits);
}
}  // namespace

std::vector<Hit> CastShape(const WorldShape& shape, Vec3 direction, float length, const ColliderFilter& filter,
                           bool nearestOnly) {
    SyncColliders();
    auto convex = MakeConvex(shape);
    return Sweep(*convex, Pose(shape), direction, length, filter, nearestOnly);
}

std::optional<Hit> CastCollider(const Collider& collider, Vec3 offset, Vec3 direction, float length,
                                const ColliderFilter& filter) {
    const ColliderState& state = StateOf(collider);
    if (!state.bullet || !state.bullet->shape || !state.bullet->shape->isConvex()) return std::nullopt;
    btTransform from = state.bullet->object.getWorldTransform();
    from.setOrigin(from.getOrigin() + Bt(offset));
    auto hits = Sweep(static_cast<const btConvexShape&>(*state.bullet->shape), from, direction, length, filter, true);
    if (hits.empty()) return std::nullopt;
    return *std::min_element(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
}

// Overlaps --------------------------------------------------------------------------------------------------------

namespace {
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const ColliderFilter& filter;
    const btCollisionObject* self;
    std::vector<Hit> hits;

    OverlapCollector(const ColliderFilter& f, const btCollisionObject* s) : filter(f), self(s) {
        m_closestDistanceThreshold = kTouchTolerance;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Passes(filter, proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > kTouchTolerance) return 0;
        const bool selfIsA = a->getCollisionObject() == self;
        const btCollisionObject* other = selfIsA ? b->getCollisionObject() : a->getCollisionObject();
        const btVector3& at = selfIsA ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
        Record(hits, {ColliderOf(other), point.getDistance(), Glm(at), Vec3(0)});
        return 0;
    }
};
}  // namespace

std::vector<Hit> OverlapShape(const WorldShape& shape, const ColliderFilter& filter) {
    SyncColliders();
    auto convex = MakeConvex(shape);
    btCollisionObject probe;
    probe.setCollisionShape(convex.get());
    probe.setWorldTransform(Pose(shape));
    OverlapCollector collector(filter, &probe);
    B().world.contactTest(&probe, collector);
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const Hit& a, const Hit& b) { return StateOf(*a.collider).id < StateOf(*b.collider).id; });
    return std::move(collector.hits);
}

// Touching pairs --------------------------------------------------------------------------------------------------

namespace {
struct TouchSearch {
    const std::function<bool(const Collider&, const Collider&)>& track;
    std::vector<Touch> touches;
};
TouchSearch* search = nullptr;

// What a pair's narrow phase found at the last search, and the stamps of its two bodies then. Most of a board stands
// still from one step to the next (blocks resting on their tiles, their triggers touching the tiles below): such
// pairs keep their contacts without being measured again. Entries stay in place from step to step, so a board at
// rest allocates nothing here; those of pairs no longer tracked go after each search.
struct PairResult {
    uint64_t stampA = 0, stampB = 0;
    uint64_t search = 0;  // the last search that tracked the pair
    decltype(Touch::contacts) contacts;
};
using PairKey = std::pair<const btCollisionObject*, const btCollisionObject*>;
struct PairKeyHash {
    size_t operator()(const PairKey& key) const {
        const auto a = reinterpret_cast<uintptr_t>(key.first), b = reinterpret_cast<uintptr_t>(key.second);
        return std::hash<uintptr_t>{}(a ^ (b * 0x9e3779b97f4a7c15ull));
    }
};
std::unordered_map<PairKey, PairResult, PairKeyHash> pairResults;
uint64_t searches = 0;
size_t lastTouchCount = 0;

void ContactsOf(btBroadphasePair& pair, const btCollisionObject* a, Touch& touch) {
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) {
        const btPersistentManifold& manifold = *manifolds[m];
        const float sign = manifold.getBody0() == a ? 1.f : -1.f;  // normals on b, toward a
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& p = manifold.getContactPoint(i);
            if (p.getDistance() >= Physics::kContactOffset) continue;
            touch.contacts.push_back({Glm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                                      Glm(p.m_normalWorldOnB) * sign, p.getDistance()});
        }
    }
}

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* objectA = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* objectB = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    Collider* a = ColliderOf(objectA);
    Collider* b = ColliderOf(objectB);
    if (!search || !search->track(*a, *b)) return;
    const uint64_t stampA = StateOf(*a).bullet->stamp, stampB = StateOf(*b).bullet->stamp;
    Touch touch{a, b, {}};
    auto [it, added] = pairResults.try_emplace(PairKey(objectA, objectB));
    PairResult& result = it->second;
    if (!added && result.stampA == stampA && result.stampB == stampB) {
        if (!result.contacts.empty()) touch.kept = &result.contacts;
    } else {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        if (pair.m_algorithm) ContactsOf(pair, objectA, touch);
        result.stampA = stampA;
        result.stampB = stampB;
        result.contacts = touch.contacts;
    }
    result.search = searches;
    if (touch.kept || !touch.contacts.empty()) search->touches.push_back(std::move(touch));
}
}  // namespace

std::vector<Touch> FindTouches(const std::function<bool(const Collider&, const Collider&)>& track) {
    SyncColliders();
    TouchSearch current{track, {}};
    current.touches.reserve(lastTouchCount);
    search = &current;
    ++searches;
    auto& bullet = B();
    bullet.dispatcher.setNearCallback(NearCallback);
    bullet.world.computeOverlappingPairs();
    bullet.dispatcher.dispatchAllCollisionPairs(bullet.world.getPairCache(), bullet.world.getDispatchInfo(),
                                                &bullet.dispatcher);
    std::erase_if(pairResults, [](const auto& entry) { return entry.second.search != searches; });
    lastTouchCount = current.touches.size();
    search = nullptr;
    return std::move(current.touches);
}

}  // namespace physics_internal

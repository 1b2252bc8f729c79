/*
 * Builds small scenes out of nodes, colliders and bodies, runs them through the engine and checks
 * where bodies stop, what queries return and which callbacks are heard. The drag tests set a
 * target and then step frames, since bodies move only during a step, while the query tests ask
 * straight after building the scene. Physics settings are shared by the whole process: some tests
 * change gravity, layer collisions or the trigger rule without putting them back, so cleanup is
 * left to the engine reset after each test. Expected distances follow from the box sizes, often
 * less the skin that a swept body keeps from a surface.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/MeshCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"

namespace {

constexpr double kFrame = 1 / 60.0;
constexpr float kDamping = 75;  // what the game's drag uses

class PhysicsTest : public ::testing::Test {
protected:
    // Physics has to be installed before a test adds its first collider or steps a frame.
    void SetUp() override { Physics::Install(); }
    void TearDown() override { Engine::Reset(); }

    // Steps whole frames of 1/60 s, so Frames(60) is one simulated second.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(kFrame);
    }

    // The size is given in full edge lengths: a depth of 0.1 at z 5 puts the near face at 4.95.
    // The collider comes back by reference so that a test can still turn it into a trigger or
    // resize it before the next step or query.
    static BoxCollider& Box(Vec3 position, Vec3 size, int layer = Layers::kDefault, std::string name = "box") {
        Node& node = SceneManager::CreateNode(std::move(name));
        node.SetPosition(position);
        node.SetLayer(layer);
        auto& box = node.Add<BoxCollider>();
        box.size = size;
        return box;
    }
};

// Writes down every contact and trigger callback it hears.
struct Listener : Component {
    // Kept in the order of arrival, with + for enter and - for exit, so that one comparison checks
    // order, count and the other side's name together.
    std::vector<std::string> heard;
    // Runs after the name has been written down, so a hook that destroys or disables something
    // still leaves its record.
    std::function<void(Listener&, Collider&)> onTriggerEnter;
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("trigger+" + other.node().Name());
        if (onTriggerEnter) onTriggerEnter(*this, other);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("trigger-" + other.node().Name()); }
    void OnCollisionEnter(const Collision& c) override {
        heard.push_back("collision+" + c.collider->node().Name());
        // Takes the first contact only; a collision without contacts leaves a zero normal, which
        // fails the direction checks instead of reading past the end.
        normal = c.contacts.empty() ? Vec3(0) : c.contacts.front().normal;
    }
    void OnCollisionExit(const Collision& c) override { heard.push_back("collision-" + c.collider->node().Name()); }
    Vec3 normal{0};
};

// Dragged blocks --------------------------------------------------------------------------------------------------

// The shapes a dragged block may sweep: a box, a two-tile capsule lying along x, a one-tile sphere.
enum class Shape { Box, Capsule, Sphere };
const char* Name(Shape shape) { return shape == Shape::Box ? "box" : shape == Shape::Capsule ? "capsule" : "sphere"; }
// The reach from the block's centre along z, the direction of the push: half of the 1.8 box, or
// the radius of the round shapes. It has to stay in step with the sizes in MakeBlock.
float HalfDepth(Shape shape) { return shape == Shape::Box ? 0.9f : 0.85f; }

// Blocks slide without friction, as the game sets them up.
constexpr PhysicsMaterial kSlippery{0, 0, 0, PhysicsCombine::Minimum, PhysicsCombine::Minimum};

// With gravity off, and height and rotation frozen, a block can only slide in the xz plane. That
// lets the tests work out its front face as position plus HalfDepth without regard to any turning.
Rigidbody& MakeBlock(Vec3 position, Shape shape, PhysicsMaterial material = kSlippery) {
    Node& node = SceneManager::CreateNode("block");
    node.SetPosition(position);
    auto& body = node.Add<Rigidbody>();
    body.useGravity = false;
    body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    if (shape == Shape::Box) {
        auto& box = node.Add<BoxCollider>();
        box.size = Vec3(1.8f);
        box.material = material;
    } else {
        auto& capsule = node.Add<CapsuleCollider>();
        // Direction 0 lays the capsule along x, so its depth along z is just the radius.
        capsule.direction = 0;
        capsule.radius = 0.85f;
        // The height includes both round ends: 3.7 less two radii of 0.85 leaves a straight part
        // of 2, while 1.7 leaves none, which makes the capsule a sphere.
        capsule.height = shape == Shape::Capsule ? 3.7f : 1.7f;
        capsule.material = material;
    }
    return body;
}

struct TunnelCase {
    Shape shape;
    float fingerSpeed;  // units per second; the last speeds put the finger far past the wall in one frame
};

class DragTunnelTest : public PhysicsTest, public ::testing::WithParamInterface<TunnelCase> {};

// The finger never stops at the wall, so the block is pressed against it for the rest of the run.
// Even at 3 units per second the box touches once the finger is at 4.05, after about 81 of the 240
// frames.
TEST_P(DragTunnelTest, BlockStopsAtThinWallWhateverTheFingerSpeed) {
    const auto [shape, speed] = GetParam();
    Box({0, 0, 5}, {20, 4, 0.1f}, Layers::kDefault, "wall");
    Rigidbody& block = MakeBlock({0, 0, 0}, shape);
    // The wall's centre at 5 less half its thickness of 0.1.
    const float wallFront = 4.95f;
    float finger = 0;
    for (int frame = 0; frame < 240; ++frame) {
        finger += speed * float(kFrame);
        block.SetDragTarget({0, 0, finger}, kDamping);
        Engine::Step(kFrame);
        // Checked after every frame, because a block that passed through the wall and came back
        // would still satisfy the final position check.
        ASSERT_LE(block.Position().z + HalfDepth(shape), wallFront) << Name(shape) << " at frame " << frame;
    }
    // Not entering the wall is not enough: the block must also have reached it, resting one skin
    // width away.
    EXPECT_NEAR(block.Position().z + HalfDepth(shape), wallFront - Physics::kSkin, 0.005f) << Name(shape);
    EXPECT_FLOAT_EQ(block.Position().y, 0);
}

// Per frame the finger moves 0.05 units at speed 3, 1 at 60, 10 at 600 and 100,000 at 6e6. From 60
// up, one step is longer than the wall is thick, so testing only the end position of a move would
// miss it.
INSTANTIATE_TEST_SUITE_P(Speeds, DragTunnelTest,
                         ::testing::Values(TunnelCase{Shape::Box, 3}, TunnelCase{Shape::Box, 60},
                                           TunnelCase{Shape::Box, 600}, TunnelCase{Shape::Box, 6e6f},
                                           TunnelCase{Shape::Capsule, 3}, TunnelCase{Shape::Capsule, 600},
                                           TunnelCase{Shape::Capsule, 6e6f}, TunnelCase{Shape::Sphere, 60},
                                           TunnelCase{Shape::Sphere, 6e6f}));

struct SeamCase {
    Shape shape;
    float gap;          // between the wall boxes
    float fingerSpeed;  // along the wall
};

class DragSeamTest : public PhysicsTest, public ::testing::WithParamInterface<SeamCase> {};

// The finger runs along a wall of boxes side by side, pressing half a unit into it; the block must glide past every
// seam to where the finger stops, without entering the wall.
TEST_P(DragSeamTest, BlockGlidesPastSeamsBetweenWallBoxes) {
    // Boxes are 2 wide and spaced 2 plus the gap, so with a gap of 0.04 their centres are at x 0,
    // 2.04, 4.08 and 6.12. The end at 3 * 2.04 + 0.5 = 6.62 lies on the last box, beyond all three
    // seams.
    const auto [shape, gap, speed] = GetParam();
    for (int i = 0; i < 4; ++i) Box({i * (2 + gap), 0, 0}, {2, 2, 2}, Layers::kDefault, "wall");
    const float wallFront = -1, fingerZ = -0.5f, endX = 3 * (2 + gap) + 0.5f;
    Rigidbody& block = MakeBlock({-0.5f, 0, -3}, shape);
    Vec3 finger(-0.5f, 0, fingerZ);
    for (int frame = 0; frame < 600 && finger.x < endX; ++frame) {
        // Clamping to the end makes the finger land on it exactly, which is what ends the loop;
        // the 600 frames are only an upper limit, as speed 6 needs about 70.
        finger.x = std::min(endX, finger.x + speed * float(kFrame));
        block.SetDragTarget(finger, kDamping);
        Engine::Step(kFrame);
        // The finger's z is inside the wall, so the drag pushes inward the whole time; the block
        // may give way along x but must not in z.
        ASSERT_LE(block.Position().z + HalfDepth(shape), wallFront) << Name(shape) << " at frame " << frame;
    }
    // The damped block trails the finger, so it gets half a second to catch up before its end
    // position is compared.
    Frames(30);
    EXPECT_NEAR(block.Position().x, endX, 0.01f) << Name(shape) << " caught on a seam";
    EXPECT_NEAR(block.Position().z + HalfDepth(shape), wallFront - Physics::kSkin, 0.005f) << Name(shape);
}

// Flush boxes test inner edges that a sweep could catch on, and the 0.04 gap tests real corners.
// At speed 60 the block is asked to move a whole unit per frame, half a box, so a seam can fall in
// the middle of a move.
INSTANTIATE_TEST_SUITE_P(Walls, DragSeamTest,
                         ::testing::Values(SeamCase{Shape::Box, 0, 6}, SeamCase{Shape::Box, 0.04f, 6},
                                           SeamCase{Shape::Box, 0, 60}, SeamCase{Shape::Capsule, 0, 6},
                                           SeamCase{Shape::Capsule, 0.04f, 60}, SeamCase{Shape::Sphere, 0, 6},
                                           SeamCase{Shape::Sphere, 0.04f, 6}, SeamCase{Shape::Sphere, 0.04f, 60}));

// Two blocks one tile pitch (2.04) either side of a gap; a round block pulled straight in slips through when it is
// lined up within a third of a tile, and stays out when it is off by more than the gap's half width, or when
// friction holds it on the corner.
TEST_F(PhysicsTest, RoundBlockSlipsIntoOneTileGapWhenNearlyLinedUp) {
    // The blocks' inner faces are at x -1.04 and 1.04, and the round block is 1.7 wide. At offset
    // 0.66 it reaches to 1.51 and overlaps the right block by 0.47, but its centre is still inside
    // the gap, so the corner can push it inward. At 1.3 its centre faces the flat front, which
    // gives no sideways push.
    struct Case {
        float offset;
        PhysicsMaterial material;
        bool passes;
    };
    const Case cases[] = {{0, kSlippery, true},
                          {0.66f, kSlippery, true},
                          {-0.66f, kSlippery, true},
                          {1.3f, kSlippery, false},
                          {0.66f, PhysicsMaterial{}, false}};
    std::vector<Rigidbody*> blocks;
    for (int i = 0; i < 5; ++i) {
        const Vec3 base(i * 100.f, 0, 0);  // each case on a board of its own
        Box(base + Vec3(-2.04f, 0, 0), {2, 2, 2});
        Box(base + Vec3(2.04f, 0, 0), {2, 2, 2});
        blocks.push_back(&MakeBlock(base + Vec3(cases[i].offset, 0, -3), Shape::Sphere, cases[i].material));
        // Set once and not repeated: the target stays in force through the following frames. It
        // lies beyond the far side of the blocks, which end at z 1.
        blocks.back()->SetDragTarget(base + Vec3(cases[i].offset, 0, 3), kDamping);
    }
    // Two seconds cover both outcomes: a passing block arrives close to z 3, and a blocked one has
    // long come to rest in front.
    Frames(120);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(blocks[i]->Position().z > 2.9f, cases[i].passes)
            << "offset " << cases[i].offset << " ended at z " << blocks[i]->Position().z;
}

// The finger covers about 22.4 units per second, or 0.37 per frame, so the limit of 0.25 means the
// block trails by less than one frame of finger movement.
TEST_F(PhysicsTest, DampedDragKeepsBlockUnderTheFingerAndKinematicBodiesIgnoreIt) {
    Rigidbody& block = MakeBlock({0, 0, 0}, Shape::Box);
    Rigidbody& held = MakeBlock({10, 0, 0}, Shape::Box);
    held.isKinematic = true;
    Vec3 finger(0);
    for (int frame = 0; frame < 60; ++frame) {
        finger += Vec3(20, 0, 10) * float(kFrame);  // a brisk swipe
        block.SetDragTarget(finger, kDamping);
        held.SetDragTarget(finger + Vec3(10, 0, 0), kDamping);
        Engine::Step(kFrame);
        EXPECT_LT(glm::length(block.Position() - finger), 0.25f) << "frame " << frame;
    }
    // Once the lag is steady, the block moves as fast as the finger, and its velocity reports that
    // speed.
    EXPECT_NEAR(block.velocity.x, 20, 1);
    EXPECT_EQ(held.Position(), Vec3(10, 0, 0));
    // Asks the drag step directly as well: for a kinematic body it gives back the current
    // position, whatever the target.
    EXPECT_EQ(Physics::Drag(held, {30, 0, 0}, kDamping, float(kFrame)), Vec3(10, 0, 0));

    // Kinematic bodies ignore drags but do follow MovePosition, which takes effect during the next
    // step.
    held.MovePosition({12, 0, 1});
    EXPECT_EQ(held.Position(), Vec3(10, 0, 0)) << "a physics move waits for the physics phase";
    Frames(1);
    EXPECT_EQ(held.Position(), Vec3(12, 0, 1));
}

TEST_F(PhysicsTest, TriggersAndNonCollidingLayersDoNotBlockDrags) {
    const int ghost = Layers::Define("Ghost");
    // Three walls stand in the way and only the last should stop the block: the first is a
    // trigger, and the second is solid but on a layer whose collisions with the block's layer are
    // switched off.
    Box({0, 0, 3}, {10, 2, 0.2f}).isTrigger = true;
    Box({0, 0, 6}, {10, 2, 0.2f}, ghost);
    Box({0, 0, 9}, {10, 2, 0.2f});
    Physics::SetLayerCollision(Layers::kDefault, ghost, false);
    Rigidbody& block = MakeBlock({0, 0, 0}, Shape::Box);
    // With a damping of -1 the block goes as far as it can within one frame, so a single step is
    // enough to reach the wall.
    block.SetDragTarget({0, 0, 20}, -1);
    Frames(1);
    // The wall's near face is at 8.9; taking off the box's half depth of 0.9 and the skin leaves
    // the centre just short of 8.
    EXPECT_NEAR(block.Position().z, 9 - 0.1f - 0.9f - Physics::kSkin, 0.005f);
}

// Queries ---------------------------------------------------------------------------------------------------------

TEST_F(PhysicsTest, RayHitsNearestColliderThatItsMaskAndTriggerRuleAllow) {
    // All four boxes stand in line along z and are 1 deep, so a hit distance is the centre less
    // 0.5: 1.5, 2.5, 4.5 and 9.5. Each query differs in what it lets through, which decides the
    // box it reaches first.
    Box({0, 0, 2}, Vec3(1), Layers::kIgnoreRaycast, "ignored");
    Box({0, 0, 3}, Vec3(1), Layers::kDefault, "trigger").isTrigger = true;
    Box({0, 0, 5}, Vec3(1), Layers::kDefault, "solid");
    Box({0, 0, 10}, Vec3(1), Layers::kTile, "tile");
    struct Case {
        unsigned mask;
        QueryTriggers triggers;
        const char* expected;
        float distance;
    };
    // The first row shows both defaults at work: the default mask passes over the nearer box on
    // the ignore layer, and the global rule, still unchanged, lets the trigger count.
    for (const Case c : {Case{Layers::kDefaultQueryMask, QueryTriggers::UseGlobal, "trigger", 2.5f},
                         Case{Layers::kDefaultQueryMask, QueryTriggers::Ignore, "solid", 4.5f},
                         Case{Layers::Mask("Tile"), QueryTriggers::Collide, "tile", 9.5f},
                         Case{Physics::kAllLayers, QueryTriggers::Ignore, "ignored", 1.5f}}) {
        auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, c.mask, c.triggers);
        ASSERT_TRUE(hit) << c.expected;
        EXPECT_EQ(hit->collider->node().Name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    }
    // The solid box's face is at 4.5, just out of reach of a ray of length 4, and the nearer
    // trigger is ignored.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4, Layers::kDefaultQueryMask, QueryTriggers::Ignore));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));

    // Queries that name no trigger rule follow this global one, so the same kind of ray now passes
    // the trigger and stops at the solid box.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider->node().Name(), "solid");

    // A ray from inside a collider passes out of it; RaycastAll lists the rest nearest first.
    EXPECT_EQ(Physics::Raycast({0, 0, 5}, {0, 0, 1})->collider->node().Name(), "tile");
    // All layers and triggers are asked for, so the list must hold the four boxes in order of
    // distance.
    std::vector<std::string> all;
    for (auto& hit : Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, QueryTriggers::Collide))
        all.push_back(hit.collider->node().Name());
    EXPECT_EQ(all, (std::vector<std::string>{"ignored", "trigger", "solid", "tile"}));
}

// The exit test of a block relies on this: a gate that the block's box already touches comes back at distance 0.
TEST_F(PhysicsTest, BoxCastAllReturnsWhatOverlapsAtTheStartAndWhatLiesAhead) {
    // The second argument of the cast is half extents, so the cast box spans -0.5 to 0.5. The
    // touching box begins exactly at 0.5; the one ahead begins at 2.5, which gives distance 2; the
    // one beyond would need 8, more than the 5 allowed. The ignored box overlaps the start but is
    // not in the default mask.
    Box({1, 0, 0}, Vec3(1), Layers::kDefault, "touching");
    Box({0.2f, 0, 0.2f}, Vec3(0.4f), Layers::kDefault, "inside");
    Box({3, 0, 0}, Vec3(1), Layers::kDefault, "ahead");
    Box({-3, 0, 0}, Vec3(1), Layers::kDefault, "behind");
    Box({9, 0, 0}, Vec3(1), Layers::kDefault, "beyond");
    Box({0, 0, 0}, Vec3(1), Layers::kIgnoreRaycast, "ignored");
    std::map<std::string, float> hits;
    for (auto& hit : Physics::BoxCastAll({0, 0, 0}, Vec3(0.5f), {1, 0, 0}, Quat(1, 0, 0, 0), 5))
        hits[hit.collider->node().Name()] = hit.distance;
    // Hits are keyed by name, so this counts different boxes; the lookups below would add a
    // missing name with distance 0, which is why the count comes first.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits["touching"], 0);
    EXPECT_EQ(hits["inside"], 0);
    EXPECT_NEAR(hits["ahead"], 2, 2e-3f);

    // The single cast skips what it starts in and reports the first thing it reaches.
    auto first = Physics::BoxCast({0, 0, 0}, Vec3(0.5f), {1, 0, 0}, Quat(1, 0, 0, 0), 5);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider->node().Name(), "ahead");
}

TEST_F(PhysicsTest, CapsuleQueriesAndClosestPointsReachMeshes) {
    // A unit cube as twelve triangles, on a node turned and moved: once convex, once concave.
    auto cube = std::make_shared<CollisionMesh>();
    // The bits of i pick the corner: bit 0 is x, bit 1 is y and bit 2 is z. Corner 5 is (1, 0, 1),
    // which becomes (0.5, -0.5, 0.5) once centred.
    for (int i = 0; i < 8; ++i) cube->vertices.push_back(Vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1) - Vec3(0.5f));
    cube->indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                     2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    auto makeMesh = [&](Vec3 at, bool convex) -> MeshCollider& {
        Node& node = SceneManager::CreateNode(convex ? "convex" : "concave");
        node.SetPosition(at);
        // Doubling the unit cube makes it reach 1 from its node, so both meshes span z 4 to 6, the
        // convex one x -1 to 1 and the concave one x 3 to 5.
        node.SetLocalScale(2);
        auto& mesh = node.Add<MeshCollider>();
        mesh.convex = convex;
        mesh.SetMesh(cube);
        return mesh;
    };
    MeshCollider& convex = makeMesh({0, 0, 5}, true);
    MeshCollider& concave = makeMesh({4, 0, 5}, false);

    auto hit = Physics::CapsuleCast({-0.5f, 0, 0}, {0.5f, 0, 0}, 0.25f, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &convex);
    // The capsule's side leads by its radius, so it travels 4 - 0.25 = 3.75 before touching the
    // front face, while the contact point itself lies on that face at z 4.
    EXPECT_NEAR(hit->distance, 3.75f, 2e-3f);
    EXPECT_NEAR(hit->point.z, 4, 2e-3f);
    EXPECT_EQ(Physics::CapsuleCastAll({3.5f, 0, 0}, {4.5f, 0, 0}, 0.25f, {0, 0, 1}, 10).size(), 1u);
    // The capsule's axis runs 0.5 in front of both meshes, within its radius of 0.6. The
    // comparison also fixes the order of the results, here the order of creation.
    EXPECT_EQ(Physics::OverlapCapsule({0, 0, 3.5f}, {4, 0, 3.5f}, 0.6f), (std::vector<Collider*>{&convex, &concave}));
    // The point midway between the meshes is 1 away from either side face, so a radius of 0.9
    // reaches neither.
    EXPECT_EQ(Physics::OverlapSphere({2, 0, 5}, 0.9f).size(), 0u);

    struct Case {
        const Collider& collider;
        Vec3 point, expected;
    };
    // The concave case picks the nearest face: from z 5.2 the far face at 6 is 0.8 away, while the
    // x and y faces are 1 away. The outside point (3, 3, 5) lands on the edge at (1, 1, 5).
    for (const Case& c : {Case{convex, {0, 0, 5.2f}, {0, 0, 5.2f}},  // inside a convex mesh: the point itself
                          Case{concave, {4, 0, 5.2f}, {4, 0, 6}},    // inside a concave one: its surface
                          Case{convex, {3, 3, 5}, {1, 1, 5}}}) {
        const Vec3 closest = Physics::ClosestPoint(c.point, c.collider);
        EXPECT_LT(glm::length(closest - c.expected), 1e-4f) << c.collider.node().Name();
    }
}

// Scaling by 2 makes the box 4 by 2 by 2, and the quarter turn about y swaps x and z, giving 2 by
// 2 by 4. The centre offset of 0.5 becomes 1 upward, which moves the middle from y 2 to 3.
TEST_F(PhysicsTest, BoundsAndClosestPointsFollowTheNodesPoseAndScale) {
    BoxCollider& box = Box({1, 2, 3}, {2, 1, 1});
    box.center = {0, 0.5f, 0};
    box.node().SetEuler({0, 90, 0});
    box.node().SetLocalScale(2);
    EXPECT_LT(glm::length(box.Bounds().center - Vec3(1, 3, 3)), 1e-5f);
    EXPECT_LT(glm::length(box.Bounds().Size() - Vec3(2, 2, 4)), 1e-5f);
    // The turned box reaches 2 along z from its centre at 3, so the nearest point is on its face
    // at z 5.
    EXPECT_LT(glm::length(box.ClosestPoint({1, 3, 10}) - Vec3(1, 3, 5)), 1e-5f);

    Node& node = SceneManager::CreateNode("capsule");
    node.SetLocalScale({1, 3, 2});
    auto& capsule = node.Add<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 2;  // along y: 6 units tall, radius 1 from the larger of the other scales
    EXPECT_LT(glm::length(capsule.Bounds().Size() - Vec3(2, 6, 2)), 1e-5f);
    EXPECT_LT(glm::length(capsule.ClosestPoint({0, 10, 0}) - Vec3(0, 3, 0)), 1e-5f);
    EXPECT_LT(glm::length(capsule.ClosestPoint({5, 0, 0}) - Vec3(1, 0, 0)), 1e-5f);
    // A point inside the capsule comes back unchanged, so it is compared exactly.
    EXPECT_EQ(capsule.ClosestPoint({0.5f, 1, 0}), Vec3(0.5f, 1, 0));
}

TEST_F(PhysicsTest, QueriesSeeCollidersOnlyWhileEnabledActiveAndAlive) {
    BoxCollider& box = Box({0, 0, 5}, Vec3(1));
    // Reports a miss as -1, which no real hit distance can equal, so hits and misses share one
    // kind of check.
    const auto hitDistance = [] {
        auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
        return hit ? hit->distance : -1.f;
    };
    EXPECT_NEAR(hitDistance(), 4.5f, 1e-3f);
    box.SetEnabled(false);
    EXPECT_EQ(hitDistance(), -1);
    box.SetEnabled(true);
    box.size = Vec3(3);  // a field changed after the collider joined the world
    // The near face moves to 5 - 1.5 = 3.5, so the query must read the size afresh, without a
    // frame in between.
    EXPECT_NEAR(hitDistance(), 3.5f, 1e-3f);
    box.node().SetActive(false);
    EXPECT_EQ(hitDistance(), -1);
    box.node().SetActive(true);
    box.node().SetPosition({0, 0, 8});
    EXPECT_NEAR(hitDistance(), 6.5f, 1e-3f);
    Destroy(box.node());
    // The changes above show in queries at once; for destruction the test only requires that the
    // collider is gone after the next frame.
    Frames(1);
    EXPECT_EQ(hitDistance(), -1);
}

// Bodies ----------------------------------------------------------------------------------------------------------

// A screw-puzzle part: a convex mesh trigger on a dynamic body, falling into a trigger zone below.
TEST_F(PhysicsTest, DynamicBodyFallsUnderGravityTakesImpulsesAndEntersTriggersOnTheWay) {
    auto makeBody = [](Vec3 at, std::string name) -> Rigidbody& {
        auto& body = SceneManager::CreateNode(std::move(name)).Add<Rigidbody>();
        body.node().SetPosition(at);
        body.mass = 100;
        return body;
    };
    Rigidbody& part = makeBody({0, 0, 0}, "part");
    // A corner at the node's origin and one along each axis: the hull spans from the body's height
    // to 1 above it.
    auto tetrahedron = std::make_shared<CollisionMesh>(
        CollisionMesh{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3}});
    auto& hull = part.node().Add<MeshCollider>();
    hull.convex = true;
    hull.isTrigger = true;
    hull.SetMesh(tetrahedron);
    Rigidbody& held = makeBody({5, 0, 0}, "held");
    held.isKinematic = true;
    Rigidbody& flat = makeBody({10, 0, 0}, "flat");
    // Unlike the held body this one stays dynamic; only the frozen height keeps gravity from
    // moving it.
    flat.constraints = RigidbodyConstraints::FreezePositionY;
    // The zone spans y -3.25 to -2.75. The part enters as its origin passes -2.75 and has left
    // once its top, 1 higher, is below -3.25, so it must fall past -4.25. It ends near -4.99, far
    // enough for both callbacks.
    BoxCollider& holder = Box({0, -3, 0}, {4, 0.5f, 4}, Layers::kDefault, "holder");
    holder.isTrigger = true;
    auto& holderEars = holder.node().Add<Listener>();

    Frames(60);
    // Velocity first, then position, each frame: the sum of 1..60 steps of g * dt * dt.
    EXPECT_NEAR(part.Position().y, -9.81f * 1830 / 3600, 1e-3f);
    EXPECT_NEAR(part.velocity.y, -9.81f, 1e-3f);
    EXPECT_EQ(held.Position(), Vec3(5, 0, 0));
    EXPECT_EQ(flat.Position(), Vec3(10, 0, 0));
    EXPECT_EQ(holderEars.heard, (std::vector<std::string>{"trigger+part", "trigger-part"}));

    // Without gravity the part keeps a constant velocity, so the distance it covers depends on the
    // impulse alone.
    Physics::SetGravity(Vec3(0));
    part.velocity = Vec3(0);
    part.AddForce({1200, 800, -1200}, ForceMode::Impulse);
    held.AddForce({1200, 800, -1200}, ForceMode::Impulse);
    // An impulse is divided by the mass of 100 and shows in the velocity at once, before any step;
    // half a second at that velocity gives the movement of (6, 4, -6) checked below.
    EXPECT_EQ(part.velocity, Vec3(12, 8, -12));
    const Vec3 before = part.Position();
    Frames(30);
    EXPECT_LT(glm::length(part.Position() - before - Vec3(6, 4, -6)), 1e-3f);
    EXPECT_EQ(held.velocity, Vec3(0));
}

// Callbacks -------------------------------------------------------------------------------------------------------

TEST_F(PhysicsTest, TriggerEnterAndExitReachEveryNodeOnceEach) {
    BoxCollider& zone = Box({5, 0, 0}, Vec3(2), Layers::kDefault, "zone");
    zone.isTrigger = true;
    auto& zoneEars = zone.node().Add<Listener>();
    // A kinematic body whose collider sits on a child: both the child and the body's node hear.
    Node& mover = SceneManager::CreateNode("mover");
    auto& body = mover.Add<Rigidbody>();
    body.isKinematic = true;
    auto& bodyEars = mover.Add<Listener>();
    Node& shape = mover.AddChild("shape");
    shape.Add<BoxCollider>();
    auto& shapeEars = shape.Add<Listener>();
    // Several stops lie inside the zone, which spans x 4 to 6, and each is held for three frames.
    // Staying or moving about inside must not repeat the enter callback.
    for (float x : {0.f, 2.f, 4.f, 4.5f, 5.f, 5.5f, 6.f, 8.f, 10.f}) {
        body.MovePosition({x, 0, 0});
        Frames(3);
    }
    // The zone hears the name of the node that holds the collider, the child, and hears it once
    // although two nodes on the other side are told.
    EXPECT_EQ(zoneEars.heard, (std::vector<std::string>{"trigger+shape", "trigger-shape"}));
    EXPECT_EQ(bodyEars.heard, (std::vector<std::string>{"trigger+zone", "trigger-zone"}));
    EXPECT_EQ(shapeEars.heard, bodyEars.heard);
}

TEST_F(PhysicsTest, DraggedBodyReportsItsContactWithAWallButKinematicOnesDoNot) {
    BoxCollider& wall = Box({0, 0, 5}, {10, 2, 1}, Layers::kDefault, "wall");
    auto& wallEars = wall.node().Add<Listener>();
    Rigidbody& block = MakeBlock({0, 0, 0}, Shape::Box);
    block.node().SetName("block");
    auto& blockEars = block.node().Add<Listener>();
    // The target lies behind the wall, so the block keeps pressing and the contact lasts; the
    // single entry expected below shows that enter is not repeated.
    block.SetDragTarget({0, 0, 10}, kDamping);
    Frames(30);
    EXPECT_EQ(blockEars.heard, (std::vector<std::string>{"collision+wall"}));
    EXPECT_EQ(wallEars.heard, (std::vector<std::string>{"collision+block"}));
    EXPECT_NEAR(blockEars.normal.z, -1, 1e-3f);  // out of the wall, toward the block
    // Each side gets the normal pointing toward itself, so the two have opposite signs.
    EXPECT_NEAR(wallEars.normal.z, 1, 1e-3f);

    // Released and kinematic, it rests against the wall without a contact to report.
    block.ClearDragTarget();
    block.isKinematic = true;
    Frames(3);
    EXPECT_EQ(blockEars.heard.back(), "collision-wall");
    Frames(3);
    // Three more frames show that the exit is reported once and no new enter follows.
    EXPECT_EQ(blockEars.heard.size(), 2u);
}

TEST_F(PhysicsTest, DestroyingOrDisablingInsideATriggerCallbackIsSafe) {
    BoxCollider& zone = Box({0, 0, 0}, Vec3(2), Layers::kDefault, "zone");
    zone.isTrigger = true;
    // The zone takes itself and the first visitor away; the second visitor switches its own collider off.
    zone.node().Add<Listener>().onTriggerEnter = [](Listener& self, Collider& other) {
        // Both nodes are destroyed while the step is still handing out callbacks, so the step must
        // cope with either side of a pair going away.
        Destroy(self.node());
        Destroy(other.node());
    };
    // Handles can still be asked after their nodes are gone, when they turn false; plain
    // references could not.
    Handle<Node> zoneNode(zone.node());
    Handle<Node> firstNode(Box({0.5f, 0, 0}, Vec3(1), Layers::kDefault, "first").node());
    BoxCollider& second = Box({-0.5f, 0, 0}, Vec3(1), Layers::kDefault, "second");
    auto& secondEars = second.node().Add<Listener>();
    secondEars.onTriggerEnter = [&second](Listener&, Collider&) { second.SetEnabled(false); };
    Frames(3);
    EXPECT_FALSE(zoneNode);
    EXPECT_FALSE(firstNode);
    // The second visitor still hears of the zone, and switching off its own collider in that
    // callback brings no exit entry afterwards.
    EXPECT_EQ(secondEars.heard, (std::vector<std::string>{"trigger+zone"}));
    EXPECT_FALSE(second.InWorld());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 3).empty());
    // Back in the world, the collider finds the zone gone, so the list must not grow.
    second.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(secondEars.heard.size(), 1u) << "nothing is left to touch";
}

}  // namespace

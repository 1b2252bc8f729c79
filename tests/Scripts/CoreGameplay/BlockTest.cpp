/*
 * Pins down how a block rests, how its box depth changes between standing and dragging, how an
 * inner block takes over from its outer one, and which blocks the magnet pulls. Each test builds
 * its blocks on an otherwise empty board through the fixture and then steps the engine by hand, so
 * anything tweened shows up only after enough simulated time. Table cases share one engine and its
 * static events, which is why the magnet test cleans up after every case.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "Kit/Events/BlockEvents.h"
#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"
#include "Scripts/CoreGameplay/SpecialElements/FreezeBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/TimingBomb.h"

namespace {

using namespace board;

class BlockTest : public BoardFixture {};

TEST_F(BlockTest, ABlockSettlesOnWholeNumbersAtRideHeightWithItsShapesSquaredUp) {
    BaseBlock& block = Block({.position = {2.5f, 1, -3.5f}});
    // The given height 1 is dropped for the ride height 1.3. Rounding halves upward would give x =
    // 3 and z = -3, so these inputs tell the two roundings apart.
    EXPECT_EQ(block.node().Position(), Vec3(2, 1.3f, -4)) << "halves go to the even neighbour";
    Frames();  // the scale-in at the level start
    EXPECT_EQ(block.node().LocalScale(), config.blockSize);

    const Rigidbody& body = *block.BlockRigidbody();
    EXPECT_TRUE(body.isKinematic);
    EXPECT_TRUE(body.IsFrozen(RigidbodyConstraints::FreezePositionY));
    EXPECT_EQ(body.collisionDetection, CollisionDetection::Discrete);

    ASSERT_EQ(block.BoxColliders().size(), 1u);
    ASSERT_EQ(block.CapsuleColliders().size(), 1u);
    const BoxCollider& box = *block.BoxColliders()[0];
    const CapsuleCollider& capsule = *block.CapsuleColliders()[0];
    EXPECT_FALSE(box.isTrigger);
    EXPECT_TRUE(capsule.isTrigger);
    for (const Collider* collider : {static_cast<const Collider*>(&box), static_cast<const Collider*>(&capsule)}) {
        EXPECT_EQ(collider->material.dynamicFriction, 0);
        EXPECT_EQ(collider->material.frictionCombine, PhysicsCombine::Minimum);
    }
    // A tile's box, stretched from 2 deep to 3, in world units: the block's scale is cancelled and its turn is flat.
    const Bounds bounds = box.Bounds();
    EXPECT_NEAR(bounds.Size().x, 2, 1e-4f);
    // The stretched depth is the shape's local z, which the flat pitch turns into world height, so
    // the 3 appears in y.
    EXPECT_NEAR(bounds.Size().y, 3, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, 2, 1e-4f);
    EXPECT_NEAR(bounds.center.z, -4, 1e-4f);
    EXPECT_EQ(capsule.radius, 1);
    EXPECT_NEAR(capsule.Bounds().center.y, 2.3f, 1e-4f) << "riding above the tiles";
}

// A box's depth is stretched by 1.3 and then squared up; the drag works from the stretched depth.
TEST_F(BlockTest, BoxDepthsAreStretchedAndSquaredUp) {
    struct Case {
        // Designed 1 stretches to 1.3, stands at 1 and drags at 1.25; designed 2 stretches to 2.6,
        // stands at 3 and drags at 2.55. The dragged depth is thus 0.05 under the stretched one;
        // taken from the standing depth it would be 0.95 and 2.95.
        float designed, standing, dragged;
    };
    for (const Case c : {Case{1, 1, 1.25f}, Case{2, 3, 2.55f}}) {
        BoxCollider* extra = nullptr;
        BaseBlock& block = Block({.extra = [&](Node& node) {
            // Added in the hook that runs before the block wakes, so the block finds this box
            // along with its own.
            extra = &node.Add<BoxCollider>();
            extra->size = {1, 1, c.designed};
        }});
        EXPECT_EQ(extra->size.z, c.standing) << "designed " << c.designed;
        block.Move({1, 0});
        EXPECT_NEAR(extra->size.z, c.dragged, 1e-5f) << "designed " << c.designed;
        block.Stop();
        // Compared exactly: a drag must leave no trace in the standing depth, or repeated drags
        // would add up.
        EXPECT_EQ(extra->size.z, c.standing) << "designed " << c.designed;
    }
}

// The inner block of a double block waits inside its outer block, in the same place on the board, without
// colliders; when the outer block goes it takes the outer block's place and turns solid once it has grown.
TEST_F(BlockTest, AnInnerBlockWaitsInsideItsOuterBlockAndTakesItsPlaceWhenReleased) {
    BaseBlock* inner = nullptr;
    BaseBlock& outer = Block(
        {.position = {4, 0, -2}, .extra = [&](Node& node) { inner = &Block({.faction = Faction::Blue}, &node); }});
    Frames();
    ASSERT_TRUE(outer.IsDoubleBlock());
    const Vec3 innerAt = inner->node().Position(), outerAt = outer.node().Position();
    EXPECT_NEAR(innerAt.x, outerAt.x, 1e-4f);
    EXPECT_NEAR(innerAt.z, outerAt.z, 1e-4f) << "it stays inside, not on the line z = -0.1";
    EXPECT_LT(std::abs(innerAt.y - outerAt.y), 0.75f) << "within the outer block's thickness";
    for (const auto& box : inner->BoxColliders()) EXPECT_FALSE(box->Enabled());

    outer.EnableInsideBlock();
    EXPECT_EQ(inner->node().Parent(), outer.node().Parent());
    // 12 frames, still growing; the 9 frames below bring it to 0.35 s, by which time the colliders
    // must be on.
    Seconds(0.2);
    for (const auto& box : inner->BoxColliders()) EXPECT_FALSE(box->Enabled()) << "solid only once grown";
    Seconds(0.15);
    for (const auto& box : inner->BoxColliders()) EXPECT_TRUE(box->Enabled());
    EXPECT_EQ(inner->node().LocalScale(), outer.node().LocalScale());
    EXPECT_FALSE(outer.IsDoubleBlock());
}

TEST_F(BlockTest, TheMagnetPullsBlocksOfItsColourUnlessTheyAreHeldBackAndABombOnlyLosesItsBomb) {
    struct Case {
        const char* name;
        BlockPlan plan;
        bool ignored;  // the block named as the one not to pull
        bool pulled;
    };
    auto bomb = [](Node& node) {
        // The hook runs before the colliders are laid out, so the bomb is child 0, which the check
        // further down relies on. The block component already exists here because `make` runs
        // before `extra`.
        node.AddChild("bomb").Add<TimingBomb>();
        node.Get<BaseBlock>()->isBombBlock = true;
    };
    auto spin = [](Node& node) { node.Get<BaseBlock>()->blockProperty.SetRotating(true); };
    Case cases[] = {
        {"plain", {}, false, true},
        {"other colour", {.faction = Faction::Blue}, false, false},
        {"the one to ignore", {}, true, false},
        {"spinning", {.extra = spin}, false, false},
        {"frozen", {.make = [](Node& node) -> BaseBlock& { return node.Add<FreezeBlock>(); }}, false, false},
        {"bomb", {.extra = bomb}, false, false},
    };
    for (Case& c : cases) {
        int completed = 0, vacuumed = 0;
        BaseBlock::blockCompletedEvent += {this, "count", [&] { ++completed; }};
        EventManager::OnBlockVacuum += {this, "count", [&](BaseBlock*) { ++vacuumed; }};
        BaseBlock& block = Block(c.plan);
        Frames();
        BlockSelectionInput::vacumnEvent.Invoke(Faction::Red, Vec3(0, 10, 8), c.ignored ? &block.node() : nullptr);
        // Checked without stepping a frame: the pull is announced during the Invoke itself, while
        // completion is awaited below.
        EXPECT_EQ(vacuumed, c.pulled ? 1 : 0) << c.name;
        Seconds(0.55);
        EXPECT_EQ(block.node().ActiveSelf(), !c.pulled) << c.name;
        EXPECT_EQ(block.blockProperty.IsDone(), c.pulled) << c.name;
        EXPECT_EQ(completed, c.pulled ? 1 : 0) << c.name;
        if (std::string(c.name) == "bomb") {
            EXPECT_FALSE(block.isBombBlock);
            EXPECT_FALSE(block.node().Child(0).ActiveSelf()) << "the bomb is gone, the block stays";
        }
        // The handlers capture this iteration's counters by reference and the events are static,
        // so they must go before the counters do.
        BaseBlock::blockCompletedEvent -= HandlerKey(this, "count");
        EventManager::OnBlockVacuum -= HandlerKey(this, "count");
        // A surviving block would still answer the magnet: the ignored red one, for instance,
        // would be pulled in the spinning case and counted there.
        Destroy(block.node());
        Frames();
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "Kit/Events/BlockEvents.h"
#include "Platform/Core/Time.h"
#include "Scripts/CoreGameplay/Blocks/BlockManager.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"

namespace {

using namespace board;

// A board of 5 x 4 tiles: columns at x = -4 ... 4, rows at z = -4 ... 2, the top row at z = 2.
class BlockMovementTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Tiles(-2, 2, -2, 1);
    }

    // A block lifted by a drag, put down at `at` and let go.
    static void DragTo(BaseBlock& block, Vec3 at) {
        block.Move({1, 0});
        block.node().SetPosition(at);
        block.Stop();
    }
};

TEST_F(BlockMovementTest, AReleasedBlockSnapsToTheTilesUnderItATenthOfASecondLater) {
    struct Case {
        const char* name;
        int tilesX, tilesZ;
        Vec3 release;
        Vec3 snap;
    };
    // Blocks ride at 1.3 until their first snap, which squares the height up too. An odd length keeps to the tile
    // under the block's centre; an even one, whose centre lies on a seam, goes half a pitch (1.02) from that tile
    // toward its own centre, whatever its length, then onto whole numbers.
    const Case cases[] = {
        {"1 x 1 off the tile's centre", 1, 1, {0.7f, 1.3f, -0.6f}, {0, 1, 0}},
        {"2 wide, left of the tile's centre", 2, 1, {1.6f, 1.3f, 0.3f}, {1, 1, 0}},
        {"2 wide, right of the tile's centre", 2, 1, {2.4f, 1.3f, 0.3f}, {3, 1, 0}},
        {"3 wide, off the tile's centre", 3, 1, {0.6f, 1.3f, -0.4f}, {0, 1, 0}},
        {"4 wide, right of the tile's centre", 4, 1, {0.8f, 1.3f, 0.3f}, {1, 1, 0}},
        {"4 wide, left of the tile's centre", 4, 1, {-0.8f, 1.3f, 0.3f}, {-1, 1, 0}},
        {"4 deep, above the tile's centre", 1, 4, {0.3f, 1.3f, -1.3f}, {0, 1, -1}},
        {"off the board", 1, 1, {12.3f, 1.3f, 0}, {12.3f, 1.3f, 0}},
    };
    for (const Case& c : cases) {
        BaseBlock& block = Block({.tilesX = c.tilesX, .tilesZ = c.tilesZ});
        Frames();
        int snapped = 0;
        EventManager::OnBlockSnapped += {this, "count", [&](Node*) { ++snapped; }};
        DragTo(block, c.release);
        Seconds(0.08);
        EXPECT_EQ(block.node().Position(), c.release) << c.name << ": not yet";
        Seconds(0.05);
        EXPECT_EQ(block.node().Position(), c.snap) << c.name;
        EXPECT_EQ(snapped, c.snap == c.release ? 0 : 1) << c.name;
        EXPECT_TRUE(block.BlockRigidbody()->isKinematic) << c.name;
        EventManager::OnBlockSnapped -= HandlerKey(this, "count");
        Destroy(block.node());
        Frames();
    }
}

// A tap lets the block go again and again; its capsules must keep the size they were made with.
TEST_F(BlockMovementTest, TapsDoNotSwellTheBlockAndADragShrinksItOnlyWhileItLasts) {
    BaseBlock& block = Block({});
    Frames();
    const CapsuleCollider& capsule = *block.CapsuleColliders()[0];
    for (int tap = 0; tap < 3; ++tap) {
        block.Stop();
        Seconds(0.2);
    }
    EXPECT_EQ(capsule.radius, 1);
    EXPECT_EQ(capsule.height, 2);
    block.Move({3, 0});
    EXPECT_FLOAT_EQ(capsule.radius, 0.85f);
    EXPECT_FLOAT_EQ(capsule.height, 1.85f);
    EXPECT_FALSE(capsule.isTrigger);
    EXPECT_TRUE(block.BoxColliders()[0]->isTrigger);
    block.Stop();
    EXPECT_EQ(capsule.radius, 1);
    EXPECT_EQ(capsule.height, 2);
    EXPECT_TRUE(capsule.isTrigger);
}

// The snap of a release belongs to the drag that ended; a drag begun before it runs is not pinned by it.
TEST_F(BlockMovementTest, ADragBegunJustAfterAReleaseIsNotFrozenByThatReleasesSnap) {
    BaseBlock& block = Block({.position = {0, 0, 0}});
    Frames();
    DragTo(block, {0.6f, 1.3f, 0});
    Seconds(0.05);
    block.Move({2, 0});
    block.node().SetPosition({2.7f, 1.3f, 0.4f});
    Seconds(0.2);
    EXPECT_TRUE(block.blockProperty.IsMoving());
    EXPECT_FALSE(block.BlockRigidbody()->isKinematic) << "still free to follow the finger";
    EXPECT_EQ(block.node().Position(), Vec3(2.7f, 1.3f, 0.4f)) << "not put back on the old snap";
}

// The gate's span, widened to 0.63 of its size either side of its centre, must hold the block's span strictly.
TEST_F(BlockMovementTest, ABlockLeavesOnlyWhenItsSpanLiesStrictlyInsideTheGatesWidenedSpan) {
    struct Case {
        const char* name;
        int gateSpan;
        int tilesX;
        float offset;  // of the block's centre from the gate's, across the way out; NAN: touching the widened end
        bool leaves;
    };
    const Case cases[] = {
        {"centred", 1, 1, 0, true},
        {"just inside the widened end", 1, 1, 0.26f, true},
        {"exactly at the widened end", 1, 1, NAN, false},
        {"past it", 1, 1, 0.3f, false},
        {"1 wide, either tile of a 2 wide gate", 2, 1, 1, true},
        {"2 wide in a 2 wide gate", 2, 2, 0, true},
        {"2 wide, a tile off", 2, 2, 2, false},
    };
    for (const Case& c : cases) {
        BaseBarricade& gate = Gate(Faction::Red, Direction::Up, {0, 1, 4}, c.gateSpan);
        BaseBlock& block = Block({.tilesX = c.tilesX, .position = {0, 0, 2}});
        Frames();
        float x = c.offset;
        if (std::isnan(x)) {
            // Put the block's right edge on the widened end, to the last bit.
            const float end = gate.node().Position().x + 0.63f * gate.Size().x;
            const float half = block.ServiceLocator()->Size().x / 2;
            x = end - half;
            while (x + half < end) x = std::nextafter(x, 10.f);
            while (x + half > end) x = std::nextafter(x, -10.f);
            ASSERT_EQ(x + half, end);
        }
        block.node().SetPosition({x, 1.3f, 2});
        EXPECT_EQ(block.CheckDisintegration(), c.leaves) << c.name;
        Destroy(block.node());
        Destroy(gate.node());
        Frames();
    }
}

TEST_F(BlockMovementTest, WhatStandsInTheWayOrAGateThatWillNotTakeTheBlockKeepsItOnTheBoard) {
    struct Case {
        const char* name;
        std::function<void(BaseBarricade& gate, BaseBlock& block)> setUp;
        bool leaves;
    };
    const Case cases[] = {
        {"nothing in the way", [](BaseBarricade&, BaseBlock&) {}, true},
        {"a block ahead",
         [](BaseBarricade&, BaseBlock&) {
             Block({.faction = Faction::Blue, .position = {0, 0, 3}}).node().SetPosition({0, 1.3f, 3.2f});
         },
         false},
        {"a block behind",
         [](BaseBarricade&, BaseBlock&) {
             Block({.faction = Faction::Blue, .position = {0, 0, 0}}).node().SetPosition({0, 1.3f, 0.6f});
         },
         true},
        {"a star block, a plain gate", [](BaseBarricade&, BaseBlock& block) { block.isStarBlock = true; }, false},
        {"a plain block, a star gate", [](BaseBarricade& gate, BaseBlock&) { gate.isStarGate = true; }, false},
        {"a star block, a star gate",
         [](BaseBarricade& gate, BaseBlock& block) {
             block.isStarBlock = true;
             gate.isStarGate = true;
         },
         true},
        {"a frozen gate", [](BaseBarricade& gate, BaseBlock&) { gate.isFrozen = true; }, false},
        {"a gate of another colour ahead too",
         [](BaseBarricade&, BaseBlock& block) {
             Gate(Faction::Blue, Direction::Up, {-2, 1, 4});
             block.node().SetPosition({-0.4f, 1.3f, 2});
         },
         false},
        {"beside a gate of another colour",
         [](BaseBarricade&, BaseBlock& block) {
             block.node().SetPosition({-0.4f, 1.3f, 2});
         },
         true},
    };
    for (const Case& c : cases) {
        // A 2-wide red gate over the top of the columns at x = 0 and 2.
        BaseBarricade& gate = Gate(Faction::Red, Direction::Up, {1, 1, 4}, 2);
        BaseBlock& block = Block({.position = {0, 0, 2}});
        Frames();
        c.setUp(gate, block);
        Frames();
        EXPECT_EQ(block.CheckDisintegration(), c.leaves) << c.name;
        ClearPieces();
    }
}

// A block tests the side border on its own side of x = 0, the other one only with the flag.
TEST_F(BlockMovementTest, ABlockTriesTheOtherSideBorderOnlyWithTheBothSidesFlag) {
    for (const bool bothSides : {false, true}) {
        BaseBarricade& gate = Gate(Faction::Red, Direction::Left, {0, 1, -2});
        BaseBlock& block = Block({.position = {2, 0, -2}});
        block.blockProperty.isCheckDisintegrationBothRightLeft = bothSides;
        Frames();
        EXPECT_EQ(block.CheckDisintegration(), bothSides);
        Destroy(block.node());
        Destroy(gate.node());
        Frames();
    }
}

// One exit, from a release beside the gate to the win: each event once, in order, at its time.
TEST_F(BlockMovementTest, OneExitRunsItsEventsInOrderAndOnTime) {
    SceneManager::CreateNode("manager").Add<BlockManager>();
    Gate(Faction::Red, Direction::Up, {0, 1, 4});
    BaseBlock& block = Block({.position = {0, 0, 2}});
    LevelLoader::sendLevelBaseBlocksDataEvent.Invoke({&block});
    Frames();

    std::vector<std::pair<std::string, double>> heard;
    auto note = [&](std::string what) { heard.emplace_back(std::move(what), Time::Now()); };
    EventManager::OnBlockExit += {this, "log", [&](BaseBlock*) { note("exit"); }};
    EventManager::OnBlockSnapped += {this, "log", [&](Node*) { note("snapped"); }};
    BaseBlock::disintegrateBlockEvent += {this, "log", [&] { note("slide"); }};
    EventManager::OnBlockExitComplete += {this, "log", [&](BaseBlock*) { note("exit complete"); }};
    BaseBlock::blockCompletedEvent +=
        {this, "log", [&] { note(block.node().ActiveSelf() ? "completed while shown" : "completed"); }};
    BlockManager::winLevelEvent += {this, "log", [&] { note("win"); }};

    DragTo(block, {0.3f, 1.3f, 2.2f});  // dropped next to the gate, not dragged into it
    const double released = Time::Now();
    Seconds(2);

    std::vector<std::string> order;
    for (const auto& [what, when] : heard) order.push_back(what);
    ASSERT_EQ(order,
              (std::vector<std::string>{"snapped", "exit", "snapped", "slide", "exit complete", "completed", "win"}));
    const double slide = heard[3].second;
    EXPECT_NEAR(heard[0].second - released, 0.1, 2 * kFrame) << "the snap after release";
    EXPECT_NEAR(heard[1].second - heard[0].second, 2 * kFrame, 1.5 * kFrame) << "the test three frames later";
    EXPECT_NEAR(heard[2].second - heard[1].second, kFrame, 0.5 * kFrame) << "the exit's own snap, next frame";
    EXPECT_NEAR(slide, heard[2].second, 1e-9) << "the slide starts as soon as the snap is applied";
    EXPECT_NEAR(heard[4].second - slide, 0.5, 1.5 * kFrame);
    EXPECT_NEAR(heard[5].second - slide, 0.6, 1.5 * kFrame);
    EXPECT_NEAR(heard[6].second - heard[5].second, 0.1, 1.5 * kFrame);
    EXPECT_NEAR(block.node().Position().z, 2 + 2 * kTile, 1e-4f) << "slid its length and a tile out";
    EXPECT_TRUE(block.blockProperty.IsDone());
}

}  // namespace

namespace {

// An exit stopped halfway leaves the block where it is, on the board and counted, and a later release can snap it.
TEST_F(BlockMovementTest, AnExitStoppedHalfwayLeavesTheBlockOnTheBoard) {
    Gate(Faction::Red, Direction::Up, {0, 1, 4});
    BaseBlock& block = Block({.position = {0, 0, 2}});
    Frames();
    block.Disintegrate(Direction::Up);
    Seconds(0.3);
    ASSERT_TRUE(block.blockProperty.IsDisintegrating());
    const float stoppedAt = block.node().Position().z;
    block.StopDisintegrating();
    Seconds(1.5);
    EXPECT_FALSE(block.blockProperty.IsDisintegrating());
    EXPECT_FALSE(block.blockProperty.IsDone());
    EXPECT_TRUE(block.node().ActiveSelf());
    EXPECT_FLOAT_EQ(block.node().Position().z, stoppedAt);
    block.SpawnSnap();
    EXPECT_EQ(block.node().Position().z, std::nearbyint(stoppedAt));
}

}  // namespace

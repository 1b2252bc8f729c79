/*
 * Covers the board's own pieces: the grid a generator lays out, the obstacle a tile shows or
 * hides, and the tile that gives way to one colour. Objects are configured inside the Instantiate
 * callback, before their components wake, so the first two tests can check the result at once
 * without stepping a frame. The last one needs simulated physics and samples it frame by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "Features/ObstacleTile/ObstacleTile.h"
#include "Scripts/CoreGameplay/Board/BoardGenerator.h"
#include "Scripts/CoreGameplay/Board/BoardTile.h"
#include "Scripts/CoreGameplay/Board/OneFactionTile.h"

namespace {

using namespace board;

class BoardTest : public BoardFixture {};

TEST_F(BoardTest, TheGeneratorLaysTilesEdgeToEdgeRowByRowFromTheTop) {
    struct Case {
        int rows, columns;
        float ratio;
        std::vector<Vec2> firstRowXs;  // (x, z) of row 0, then the z of the last row in the last entry
        float lastRowZ;
    };
    const Case cases[] = {
        {3, 4, 0, {{-2, 2}, {0, 2}, {2, 2}, {4, 2}}, -2},  // (1 - 4) div 2 = -1: off-centre by half a tile
        {2, 3, 0.5f, {{-1, -1}, {1, -1}, {3, -1}}, -3},
        {0, 4, 0, {}, 0},
        {3, -1, 0, {}, 0},
    };
    for (const Case& c : cases) {
        BoardGenerator* generator = nullptr;
        SceneManager::Instantiate([&](Node& root) {
            generator = &root.Add<BoardGenerator>();
            generator->numRow = c.rows;
            generator->numColumn = c.columns;
            generator->distanceRatio = c.ratio;
            generator->tilePrefab = [](Node& tile) {
                // A cube 2 wide, so edge to edge means neighbouring columns 2 apart.
                tile.Add<MeshFilter>(MeshBuilder::Cube(2));
                tile.Add<MeshRenderer>();
            };
        });
        const auto& tiles = generator->tiles;
        // An empty grid is expected as a plain 0, because 3 * -1 cast to size_t would be a huge
        // number.
        ASSERT_EQ(tiles.size(), c.firstRowXs.empty() ? 0u : size_t(c.rows * c.columns)) << c.rows << "x" << c.columns;
        for (size_t j = 0; j < c.firstRowXs.size(); ++j) {
            // The Vec2's y holds the board's z.
            EXPECT_EQ(tiles[j]->Position(), Vec3(c.firstRowXs[j].x, 0, c.firstRowXs[j].y)) << "column " << j;
            EXPECT_EQ(tiles[j]->Parent(), &generator->node());
        }
        if (!tiles.empty()) {
            EXPECT_EQ(tiles.back()->Position().z, c.lastRowZ);
        }
    }
}

TEST_F(BoardTest, ATileShowsItsObstacleExactlyWhenItHoldsOne) {
    for (const bool holds : {false, true}) {
        BoardTile* tile = nullptr;
        SceneManager::Instantiate([&](Node& root) {
            tile = &root.Add<BoardTile>();
            tile->isObstacleTile = holds;
            // Starts hidden in both cases, so the holding tile has to switch it on itself. The
            // test never assigns `obstacleTile`; the tile must find the child even while it is
            // inactive.
            root.AddChild("obstacle").SetActive(false);
            root.Child(0).Add<ObstacleTile>();
        });
        ASSERT_TRUE(tile->obstacleTile);
        EXPECT_EQ(tile->obstacleTile->node().ActiveSelf(), holds);
    }
}

// A red tile across the way: a red block dragged into it sends it 3 units down and through, and it comes back up to
// exactly where it stood; a blue block is held by it.
TEST_F(BoardTest, AOneFactionTileSinksForABlockOfItsColourAndSpringsBackExactly) {
    for (const Faction faction : {Faction::Red, Faction::Blue}) {
        OneFactionTile* tile = nullptr;
        SceneManager::Instantiate([&](Node& root) {
            // The box spans z = 3 to 5, right across the block's way from z = 0 to its drag target
            // at 8.
            root.SetPosition({0, 1, 4});
            auto& body = root.Add<Rigidbody>();
            body.isKinematic = true;
            body.useGravity = false;
            root.Add<BoxCollider>().size = {kTile, 3, kTile};
            tile = &root.Add<OneFactionTile>();
            tile->tileRigidBody = &body;
            tile->velocityMultiplier = 6;
        });
        BaseBlock& block = Block({.faction = faction, .position = {0, 0, 0}});
        Frames();
        // Move puts the block into its dragging state before the body is given a target to head
        // for.
        block.Move({0, 1});
        block.BlockRigidbody()->SetDragTarget({0, 1.3f, 8}, 10);
        std::vector<float> heights;
        // 150 frames are 2.5 s, enough to sink, let the block pass and rise again. The tile ends
        // where it began, so only the recorded heights reveal the dip: from 1 down to -2 for red,
        // a constant 1 for blue.
        for (int frame = 0; frame < 150; ++frame) {
            Frames();
            heights.push_back(tile->node().Position().y);
        }
        const float lowest = *std::min_element(heights.begin(), heights.end());
        if (faction == Faction::Red) {
            EXPECT_NEAR(lowest, -2, 1e-4f) << "3 units down";
            EXPECT_GT(block.node().Position().z, 7) << "through the sunk tile";
            EXPECT_EQ(tile->node().Position().y, 1) << "back exactly where it stood";
            EXPECT_TRUE(tile->tileRigidBody->isKinematic);
            EXPECT_FALSE(tile->IsBounceBack());
        } else {
            EXPECT_EQ(lowest, 1);
            EXPECT_LT(block.node().Position().z, 3) << "held by the tile";
        }
        // This clears just what Block and Gate registered; the tile was instantiated directly and
        // needs its own Destroy, or it would stand in the next colour's way.
        ClearPieces();
        Destroy(tile->node());
        Frames();
    }
}

}  // namespace

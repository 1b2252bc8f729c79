#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Content/Levels/LevelBuilder.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/MeshOutline.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Engine.h"

namespace {

LevelFile Parse(const std::string& text) {
    std::vector<std::string> faults;
    auto level = ParseLevelFile(text, "Test", faults);
    EXPECT_TRUE(level) << (faults.empty() ? "" : faults.front());
    return level ? *level : LevelFile{};
}

std::string Floor(const std::vector<std::string>& rows) {
    std::string text;
    for (const auto& row : rows) text += (text.empty() ? "\"" : ", \"") + row + "\"";
    return "[" + text + "]";
}

class LevelBuilderTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Reset(); }

    Node& Build(const LevelFile& level, const LevelHooks& hooks = {}) {
        return SceneManager::Instantiate(LevelTemplate(std::make_shared<LevelFile>(level), hooks), nullptr, "Level");
    }
};

struct Outline {
    const char* name;
    std::vector<std::string> floor;
};

// Whatever the outline, the board is centred on the origin: its tiles' box is as far right as left and as far up as
// down, with every tile where its column and row say, 2 apart, row 0 at the top (+z).
TEST_F(LevelBuilderTest, CentresAnyOutlineAndPutsEachTileOnTheGrid) {
    const Outline outlines[] = {
        {"4 by 5", {"####", "####", "####", "####", "####"}},
        {"5 by 6", {"#####", "#####", "#####", "#####", "#####", "#####"}},
        {"notched", {"##..##", "######", "######", ".####."}},
        {"holed", {"#####", "#.#.#", "#####"}},
        {"one column", {"#", "#", "#"}},
        {"10 by 14", std::vector<std::string>(14, "##########")},
    };
    for (const auto& outline : outlines) {
        SCOPED_TRACE(outline.name);
        const LevelFile level =
            Parse(fmt::format(R"({{"seconds": 10, "floor": {}, "blocks": [], "gates": []}})", Floor(outline.floor)));
        std::vector<LevelCell> seen;
        Vec3 low(1e9f), high(-1e9f);
        LevelHooks hooks;
        hooks.tile = [&](BuiltTile& tile) {
            seen.push_back(tile.cell);
            const Vec3 p = tile.node->Position();
            low = glm::min(low, p), high = glm::max(high, p);
            EXPECT_EQ(tile.node->Layer(), Layers::kTile);
            EXPECT_EQ(p, LevelGeometry({level.Columns(), level.Rows()}).CellCentre(tile.cell));
        };
        Node& root = Build(level, hooks);
        const LevelGeometry geometry{level.Columns(), level.Rows()};
        int tiles = 0;
        for (int r = 0; r < level.Rows(); ++r)
            for (int c = 0; c < level.Columns(); ++c) {
                if (!level.IsTile({c, r})) continue;
                ++tiles;
                const Vec3 centre = geometry.CellCentre({c, r});
                EXPECT_EQ(centre.x, float(2 * c) - float(level.Columns() - 1));
                EXPECT_EQ(centre.z, float(level.Rows() - 1) - float(2 * r));
            }
        EXPECT_EQ(int(seen.size()), tiles);
        EXPECT_EQ(low.x, -high.x);
        EXPECT_EQ(low.z, -high.z);
        EXPECT_EQ(geometry.Bounds(), Vec4(high.x + 1, low.x - 1, high.z + 1, low.z - 1));
        // The board draws as two meshes, however many tiles it has.
        int drawn = 0;
        for (auto* renderer : root.GetAllInChildren<MeshRenderer>())
            if (renderer->Enabled()) ++drawn;
        EXPECT_EQ(drawn, 2);
        Destroy(root);
        SceneManager::FlushDestroyed();
    }
}

// Blocks stand at whole-number positions over the middle of their cells, turned flat, with a box per cell; gates
// stand on the middle of the edge they border, turned to face out, their opening as wide as their span; walls close
// every other edge.
TEST_F(LevelBuilderTest, PlacesBlocksGatesAndWallsOnTheGrid) {
    const LevelFile level = Parse(R"({"seconds": 10, "floor": ["####", "####", "####", "####", ".###"],
        "blocks": [{"colour": "Red", "cells": [[1, 1], [2, 1]]},
                   {"colour": "Blue", "cells": [[0, 2], [0, 3], [1, 3]], "inner": "Green"}],
        "gates": [{"colour": "Red", "side": "Up", "cell": [1, 0], "span": 2},
                  {"colour": "Blue", "side": "Left", "cell": [0, 2], "span": 2},
                  {"colour": "Green", "side": "Right", "cell": [3, 4]},
                  {"colour": "Yellow", "side": "Down", "cell": [1, 4], "span": 2},
                  {"colour": "Pink", "side": "Down", "cell": [0, 3]}]})");
    // What a hook is handed lives as long as the level; the level file only while it is built.
    std::vector<BuiltBlock> blocks;
    std::vector<BuiltGate> gates;
    std::vector<size_t> cellCounts;
    std::vector<int> spans;
    bool levelLast = false;
    LevelHooks hooks;
    hooks.block = [&](BuiltBlock& b) { blocks.push_back(b), cellCounts.push_back(b.data->cells.size()); };
    hooks.gate = [&](BuiltGate& g) { gates.push_back(g), spans.push_back(g.data->span); };
    hooks.level = [&](Node&, const LevelFile&) { levelLast = blocks.size() == 2 && gates.size() == 5; };
    Node& root = Build(level, hooks);
    EXPECT_TRUE(levelLast);

    ASSERT_EQ(blocks.size(), 2u);
    // Columns are at x = -3, -1, 1, 3 and rows at z = 4, 2, 0, -2, -4.
    EXPECT_EQ(blocks[0].node->Position(), Vec3(0, 1.3f, 2));
    EXPECT_EQ(blocks[1].node->Position(), Vec3(-2, 1.3f, -1));
    for (size_t i = 0; i < blocks.size(); ++i) {
        const BuiltBlock& b = blocks[i];
        EXPECT_EQ(Math::RoundHalfEven(b.node->Position().x), b.node->Position().x);
        EXPECT_EQ(Math::RoundHalfEven(b.node->Position().z), b.node->Position().z);
        EXPECT_NEAR(glm::dot(b.node->Up(), Vec3(0, 0, 1)), 1, 1e-5f);  // lying flat: its local y along +z
        EXPECT_EQ(b.shape.numTileX * b.shape.numTileZ - int(b.shape.emptyTileIndexes.size()), int(cellCounts[i]));
        EXPECT_TRUE(b.shape.isCheckDisintegrationBothRightLeft);
        EXPECT_FALSE(b.outline->Enabled());
    }
    ASSERT_TRUE(blocks[1].inner);
    EXPECT_EQ(&blocks[1].node->Child(0), blocks[1].inner);  // the outer block knows it by its place
    EXPECT_FALSE(blocks[1].inner->GetAllInChildren<Collider>(true).empty());
    for (auto* collider : blocks[1].inner->GetAllInChildren<Collider>(true)) EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(blocks[0].inner, nullptr);

    struct Expected {
        Vec3 position;
        float yaw;
        Vec3 out;
        float width;
    };
    const Expected expected[] = {{{0, 0, 5}, 180, {0, 0, 1}, 4},
                                 {{-4, 0, -1}, 90, {-1, 0, 0}, 4},
                                 {{4, 0, -4}, 270, {1, 0, 0}, 2},
                                 {{0, 0, -5}, 0, {0, 0, -1}, 4},
                                 {{-3, 0, -3}, 0, {0, 0, -1}, 2}};
    ASSERT_EQ(gates.size(), 5u);
    for (size_t i = 0; i < gates.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gates[i].node->Position(), expected[i].position);
        EXPECT_NEAR(gates[i].node->Euler().y, expected[i].yaw, 1e-3f);
        // The way out, the gate's local -z, points away from the board.
        EXPECT_NEAR(glm::dot(-gates[i].node->Forward(), expected[i].out), 1, 1e-5f);
        EXPECT_EQ(gates[i].opening->size.x, expected[i].width);
        EXPECT_EQ(gates[i].opening->node().Layer(), Layers::kIgnoreRaycast);
        EXPECT_EQ(int(gates[i].tiles.size()), spans[i]);
    }
    // 18 edges around the outline (4 at the top, 4 left, 5 right, 3 at the bottom and 2 in the notch), less the 8
    // that the gates take.
    EXPECT_EQ(root.Find("Walls")->ChildCount(), 18 - 8);
}

// The gameplay finds each element by its name under the block, gate or tile that has it.
TEST_F(LevelBuilderTest, PutsEachElementWhereTheGameplayLooksForIt) {
    const LevelFile level = Parse(R"({"seconds": 10, "floor": ["####", "####", "####", "####"],
        "blocks": [{"colour": "Cyan", "cells": [[0, 0]], "frozen": 3, "keys": 2, "star": true},
                   {"colour": "Blue", "cells": [[1, 0]], "locked": 2, "bomb": 20},
                   {"colour": "Red", "cells": [[2, 0]], "wooden": 1, "axis": "Vertical"},
                   {"colour": "Pink", "cells": [[3, 0]], "ropes": ["Pink", "Blue"], "scissors": {"colour": "Pink"}}],
        "gates": [{"colour": "Red", "side": "Down", "cell": [0, 3], "star": true, "ice": 2, "shutter": "Open"},
                  {"colour": "Disabled", "side": "Down", "cell": [1, 3]}],
        "barriers": [{"side": "Left", "cell": [0, 1]}], "jumper": 0,
        "obstacles": [{"colour": "Red", "cell": [1, 1]}], "oneColourTiles": [{"colour": "Blue", "cell": [2, 2]}]})");
    Node& root = Build(level);
    const char* paths[] = {"Blocks/Block 0/Ice",
                           "Blocks/Block 0/IceCount",
                           "Blocks/Block 0/Key 1",
                           "Blocks/Block 0/Stars",
                           "Blocks/Block 1/Lock",
                           "Blocks/Block 1/LockCount",
                           "Blocks/Block 1/Chains",
                           "Blocks/Block 1/Bomb",
                           "Blocks/Block 1/Bomb/BombTimer",
                           "Blocks/Block 2/Planks",
                           "Blocks/Block 2/WoodCount",
                           "Blocks/Block 3/Ropes/Rope 1",
                           "Blocks/Block 3/RopeCount",
                           "Blocks/Block 2/Arrow",
                           "Blocks/Block 3/Scissors",
                           "Gates/Gate 0/Stars",
                           "Gates/Gate 0/Ice",
                           "Gates/Gate 0/Ice/IceCount",
                           "Gates/Gate 0/Shutter",
                           "Barriers/Barrier 0",
                           "Jumper",
                           "Board/Tiles/Tile 1,1/Obstacle",
                           "Board/Tiles/Tile 2,2/Overlay"};
    for (const char* path : paths) EXPECT_NE(root.Find(path), nullptr) << path;
    EXPECT_EQ(root.Find("Blocks/Block 3/Ice"), nullptr);
    EXPECT_EQ(root.Find("Blocks/Block 0/Key 2"), nullptr);
    EXPECT_FALSE(root.Find("Gates/Gate 1/Arrow")->ActiveSelf());
    EXPECT_TRUE(root.Find("Gates/Gate 0/Arrow")->ActiveSelf());
}

}  // namespace

// The rocket as a player meets it: levels built from level text with the game's hooks, the rocket mode opened as the
// booster bar opens it, a finger on a target mark, the flight, and the blocks the split leaves on the board.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Content/Levels/LevelBuilder.h"
#include "Content/Levels/LevelGameplay.h"
#include "Content/Levels/RocketLook.h"
#include "Content/Levels/SplitBlocks.h"
#include "Features/Rocket/BlockProjectile.h"
#include "Features/Rocket/BlockSplit.h"
#include "Features/Rocket/BlockSplitProjectileController.h"
#include "Features/Rocket/BlockSplitShapesController.h"
#include "Features/Rocket/BlockTile.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/BoosterEvents.h"
#include "Platform/Core/Assets.h"
#include "Scripts/CoreGameplay/BoardFixture.h"
#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"
#include "Scripts/CoreGameplay/Input/CombinedMover.h"
#include "Scripts/CoreGameplay/Visuals/ArrowMaterialPropertyBlock.h"

namespace {

using namespace board;

using Cells = std::set<std::pair<int, int>>;

class RocketTest : public BoardFixture {
protected:
    void SetUp() override {
        Assets::SetRoots(Assets::DefaultRoot("tests"));
        BoardFixture::SetUp();
        AddCameraAndFingers();
        input = &SceneManager::CreateNode("input").Add<BlockSelectionInput>();
        input->mainCamera = camera;
        input->touchInputObject = &fingers->node();
        RegisterSplitBlocks();
        Node& rocket = SceneManager::CreateNode("rocket");
        rocket.Add<BlockSplitShapesController>();
        launcher = &rocket.Add<BlockSplitProjectileController>();
        launcher->projectile = RocketTemplate(false);
        launcher->projectileLoadout = RocketTemplate(true);
        EventManager::OnProjectileHit += {"count", [this] { ++hits; }};
        EventManager::OnRocketBoosterUsed += {"count", [this] { ++used; }};
    }
    void TearDown() override {
        EventManager::OnProjectileHit -= HandlerKey("count");
        EventManager::OnRocketBoosterUsed -= HandlerKey("count");
        BoardFixture::TearDown();
    }

    Node& Build(const std::string& text) {
        std::vector<std::string> faults;
        auto level = ParseLevelFile(text, "Test", faults);
        EXPECT_TRUE(level) << (faults.empty() ? "" : faults.front());
        file = std::make_shared<LevelFile>(*level);
        Node& root = SceneManager::Instantiate(LevelTemplate(file, GameplayHooks()), nullptr, "Level");
        Frames(3);  // the blocks scale in
        return root;
    }

    /// The world middle of a level cell, at a block's height.
    Vec3 Cell(int column, int row) const {
        return LevelGeometry{file->Columns(), file->Rows()}.CellCentre({column, row}) + Vec3(0, 1.3f, 0);
    }
    /// The level cell under a world point.
    std::pair<int, int> CellAt(Vec3 world) const {
        return {int(std::lround((world.x + float(file->Columns()) - 1) / 2)),
                int(std::lround((float(file->Rows()) - 1 - world.z) / 2))};
    }

    /// The rocket mode as the bar opens it, a tap on the cell, and the flight to its end.
    void Fire(int column, int row) {
        EventManager::DoFireShowBlockTargets();
        Frames();
        Down(Cell(column, row));
        Frames();
        Up();
        Seconds(2.4);
    }

    /// Every block on the board, by the cells its marks stand on, with its colour.
    std::vector<std::pair<Cells, Faction>> Board(Node& level) const {
        std::vector<std::pair<Cells, Faction>> blocks;
        for (BaseBlock* block : level.GetAllInChildren<BaseBlock>()) {
            const Node* above = block->node().Parent();
            if (above && above->Get<BaseBlock>()) continue;  // an inner block
            Cells cells;
            for (const auto& tile : block->Get<BlockSplit>()->tiles) cells.insert(CellAt(tile->node().Position()));
            blocks.push_back({cells, block->Faction()});
        }
        std::sort(blocks.begin(), blocks.end());
        return blocks;
    }

    bool InputFree() const { return input->canMove && fingers->node().ActiveSelf(); }

    std::shared_ptr<LevelFile> file;
    BlockSelectionInput* input = nullptr;
    BlockSplitProjectileController* launcher = nullptr;
    int hits = 0, used = 0;
};

std::string OneBlock(const std::string& cells, const std::string& extra = "") {
    return R"({"seconds": 60, "floor": ["#####", "#####", "#####", "#####", "#####"],
        "blocks": [{"colour": "Green", "cells": )" +
           cells + extra + R"(}], "gates": [{"colour": "Green", "side": "Up", "cell": [0, 0], "span": 3}]})";
}

TEST_F(RocketTest, AHitCellGoesAndTheRestBecomeBlocksOfTheirShape) {
    struct Case {
        const char* name;
        std::string cells;
        std::pair<int, int> hit;
        std::vector<Cells> left;
    };
    const Case cases[] = {
        {"an L's corner", "[[1, 1], [1, 2], [1, 3], [2, 3]]", {1, 3}, {{{1, 1}, {1, 2}}, {{2, 3}}}},
        {"a T's middle, whose ends touch only by a corner",
         "[[1, 1], [2, 1], [3, 1], [2, 2]]",
         {2, 1},
         {{{1, 1}}, {{2, 2}}, {{3, 1}}}},
        {"a square's cell", "[[1, 1], [2, 1], [1, 2], [2, 2]]", {2, 2}, {{{1, 1}, {2, 1}, {1, 2}}}},
        {"a bar's end", "[[1, 2], [2, 2], [3, 2]]", {1, 2}, {{{2, 2}, {3, 2}}}},
        {"a bar's middle", "[[2, 1], [2, 2], [2, 3]]", {2, 2}, {{{2, 1}}, {{2, 3}}}},
        {"a single cell", "[[2, 2]]", {2, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& level = Build(OneBlock(c.cells));
        Fire(c.hit.first, c.hit.second);
        std::vector<std::pair<Cells, Faction>> expected;
        for (const Cells& piece : c.left) expected.push_back({piece, Faction::Green});
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Board(level), expected);
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(used, 1);
        EXPECT_TRUE(InputFree());
        // The pieces stand on the grid, on whole numbers at a block's height, and are blocks a finger can hold.
        for (BaseBlock* block : level.GetAllInChildren<BaseBlock>()) {
            const Vec3 at = block->node().Position();
            EXPECT_EQ(at, Math::RoundHalfEven(at) + Vec3(0, at.y - std::round(at.y), 0));
            EXPECT_NEAR(at.y, 1.3f, 1e-4f);
            EXPECT_TRUE(block->Get<FingerDragBody>());
        }
        Destroy(level);
        Frames();
        hits = used = 0;
    }
}

TEST_F(RocketTest, APieceIsPlayedAsAnyBlock) {
    // The bar's end goes; the two cells left slide up and out through the gate, and the board is clear.
    Node& level = Build(OneBlock("[[0, 2], [0, 3], [0, 4]]"));
    Fire(0, 4);
    ASSERT_EQ(Board(level).size(), 1u);
    Down(Cell(0, 2));
    Frames(2);
    for (int i = 1; i <= 20; ++i) {
        MoveFinger(glm::mix(Cell(0, 2), Cell(0, 0), float(i) / 20));
        Frames();
    }
    Up();
    Seconds(2);
    EXPECT_TRUE(Board(level).empty()) << "the piece left through its gate";
}

TEST_F(RocketTest, PiecesKeepTheStarTheAxisAndTheInnerColour) {
    Node& level =
        Build(OneBlock("[[1, 2], [2, 2], [3, 2]]", R"(, "star": true, "axis": "Horizontal", "inner": "Blue")"));
    Fire(1, 2);
    const auto blocks = level.GetAllInChildren<BaseBlock>();
    BaseBlock* piece = nullptr;
    for (BaseBlock* block : blocks)
        if (block->Faction() == Faction::Green) piece = block;
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->isStarBlock);
    EXPECT_TRUE(piece->node().Find("Stars")->ActiveSelf());
    EXPECT_EQ(piece->BlockRigidbody()->constraints & RigidbodyConstraints::FreezePositionZ,
              RigidbodyConstraints::FreezePositionZ)
        << "still moves along its row only";
    EXPECT_TRUE(piece->node().Find("Arrow")) << "and shows it";
    ASSERT_TRUE(piece->IsDoubleBlock());
    EXPECT_EQ(piece->node().Child(0).Get<BaseBlock>()->Faction(), Faction::Blue);
    EXPECT_EQ(Board(level), (std::vector<std::pair<Cells, Faction>>{{{{2, 2}, {3, 2}}, Faction::Green}}));
}

TEST_F(RocketTest, AGluedBlockLosesItsGlueAndStaysWhole) {
    Node& level = Build(R"({"seconds": 60, "floor": ["#####", "#####", "#####", "#####", "#####"],
        "blocks": [{"colour": "Red", "cells": [[1, 2], [1, 3]]}, {"colour": "Blue", "cells": [[2, 2], [2, 3]]}],
        "gates": [{"colour": "Red", "side": "Left", "cell": [0, 2]}], "groups": [[0, 1]]})");
    Fire(1, 3);
    EXPECT_FALSE(level.Find("Blocks/Group 0")->ActiveSelf()) << "the glue is gone";
    EXPECT_EQ(Board(level).size(), 2u) << "and no block was split";
    for (BlockTile* mark : level.GetAllInChildren<BlockTile>(true)) EXPECT_FALSE(mark->node().ActiveSelf());
    EXPECT_TRUE(InputFree());
    // A second rocket now splits it.
    Fire(1, 3);
    EXPECT_EQ(Board(level).size(), 2u);
    EXPECT_EQ(Board(level)[0].first, (Cells{{1, 2}}));
}

TEST_F(RocketTest, APickOffTheMarksOrOutsideTheModeSendsNothing) {
    Node& level = Build(OneBlock("[[1, 1], [1, 2]]"));
    // No mode: the marks are hidden and a tap is a block's selection.
    Down(Cell(1, 1));
    Frames();
    Up();
    Seconds(2.4);
    // In the mode, a tap beside the block.
    EventManager::DoFireShowBlockTargets();
    Frames();
    Down(Cell(3, 3));
    Frames();
    Up();
    Seconds(2.4);
    EXPECT_EQ(used, 0);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(Board(level).size(), 1u);
}

TEST_F(RocketTest, ARocketThatNeverLandsGivesTheInputBack) {
    Node& level = Build(OneBlock("[[1, 1], [1, 2]]"));
    EventManager::DoFireShowBlockTargets();
    Frames();
    Down(Cell(1, 1));
    Frames();
    Up();
    EXPECT_FALSE(InputFree()) << "held while the rocket flies";
    // Its flight stalls, as a flight cut short would.
    BlockProjectile* rocket = launcher->node().GetInChildren<BlockProjectile>();
    ASSERT_TRUE(rocket);
    rocket->flightTween.Kill();
    Seconds(2.6);
    EXPECT_FALSE(rocket->node().ActiveSelf()) << "taken back";
    EXPECT_EQ(hits, 0) << "without a hit";
    EXPECT_TRUE(InputFree());
    EXPECT_EQ(Board(level).size(), 1u);
    for (BlockTile* mark : level.GetAllInChildren<BlockTile>(true)) EXPECT_FALSE(mark->node().ActiveSelf());
    // The block is no longer marked: the next rocket that lands elsewhere leaves it whole.
    for (BaseBlock* block : level.GetAllInChildren<BaseBlock>()) EXPECT_FALSE(block->Get<BlockSplit>()->isTarget);
}

TEST_F(RocketTest, LoadoutRocketsTakeOneBlockEachAndAllMarkedBlocksReactToTheFirstHit) {
    Node& level = Build(R"({"seconds": 60, "floor": ["#####", "#####", "#####", "#####", "#####"],
        "blocks": [{"colour": "Red", "cells": [[0, 0], [1, 0]], "inner": "Blue"}, {"colour": "Green", "cells": [[3, 3]]}],
        "gates": [{"colour": "Red", "side": "Up", "cell": [0, 0], "span": 2}]})");
    EventManager::DoFireRocketLaunchPreLevel(3);
    int rockets = 0;
    for (BlockProjectile* rocket : launcher->node().GetAllInChildren<BlockProjectile>())
        rockets += rocket->node().ActiveSelf();
    EXPECT_EQ(rockets, 2) << "one for each block; an inner block is none";
    Seconds(2.4);
    EXPECT_EQ(used, 0) << "the loadout's rockets are not the bar's";
    // The red pair lost a cell and left one red piece holding a blue one; the single green block is gone.
    const auto board = Board(level);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].first.size(), 1u);
    EXPECT_EQ(board[0].second, Faction::Red);
    EXPECT_TRUE(InputFree());
}

}  // namespace

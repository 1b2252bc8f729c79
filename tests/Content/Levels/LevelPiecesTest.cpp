// Glued groups, one-colour tiles and arrow blocks as a player meets them: real levels built from level text with the
// game's hooks, and dragged with a finger through the camera.

#include <gtest/gtest.h>

#include <string>

#include "Content/Levels/LevelBuilder.h"
#include "Content/Levels/LevelGameplay.h"
#include "Scripts/CoreGameplay/Board/OneFactionTile.h"
#include "Scripts/CoreGameplay/BoardFixture.h"
#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"
#include "Scripts/CoreGameplay/Input/CombinedMover.h"
#include "Scripts/CoreGameplay/Visuals/StickyObj.h"

namespace {

using namespace board;

class LevelPiecesTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        AddCameraAndFingers();
        SceneManager::CreateNode("input").Add<BlockSelectionInput>().mainCamera = camera;
    }

    Node& Build(const std::string& text) {
        std::vector<std::string> faults;
        auto level = ParseLevelFile(text, "Test", faults);
        EXPECT_TRUE(level) << (faults.empty() ? "" : faults.front());
        Node& root = SceneManager::Instantiate(LevelTemplate(std::make_shared<LevelFile>(*level), GameplayHooks()),
                                               nullptr, "Level");
        Frames(3);  // the blocks scale in
        return root;
    }

    /// A finger down at `from`, drawn to `to` over `steps` frames, held a moment and lifted; then the snap settles.
    void Drag(Vec3 from, Vec3 to, int steps = 30) {
        Down(from);
        Frames(2);
        for (int i = 1; i <= steps; ++i) {
            MoveFinger(glm::mix(from, to, float(i) / float(steps)));
            Frames();
        }
        Frames(6);
        Up();
        Seconds(0.3);
    }

    static BaseBlock& BlockOf(Node& level, const std::string& path) { return *level.Find(path)->Get<BaseBlock>(); }
    /// Where a block stands on the board: its x and z.
    static Vec2 Spot(const BaseBlock& block) { return {block.node().Position().x, block.node().Position().z}; }
    static bool Free(const BaseBlock& block) {
        return block.Get<BlockKinematicSelectable>()->Enabled() && block.Get<FingerDragBody>()->Enabled();
    }
};

// Five columns at x = -4 ... 4, five rows at z = 4 ... -4: a red and a blue block glued side by side in the middle
// row, each with its gate at the end of that row, and a green one below the red to bar the way back.
constexpr const char* kGroupLevel = R"({"seconds": 60, "floor": ["#####", "#####", "#####", "#####", "#####"],
    "blocks": [{"colour": "Red", "cells": [[1, 2]]}, {"colour": "Blue", "cells": [[2, 2]]},
               {"colour": "Green", "cells": [[1, 3]]}],
    "gates": [{"colour": "Red", "side": "Left", "cell": [0, 2]}, {"colour": "Blue", "side": "Right", "cell": [4, 2]}],
    "groups": [[0, 1]]})";

TEST_F(LevelPiecesTest, AGroupIsBuiltGluedWithItsMembersUnderIt) {
    Node& level = Build(kGroupLevel);
    Node* group = level.Find("Blocks/Group 0");
    ASSERT_TRUE(group);
    auto* mover = group->Get<CombinedMover>();
    ASSERT_TRUE(mover);
    EXPECT_EQ(group->Position(), Vec3(-1, 1.3f, 0));
    EXPECT_EQ(mover->numTileX, 2);
    EXPECT_EQ(mover->numTileZ, 1);
    EXPECT_EQ(mover->Faction(), Faction::Red) << "the root's colour";
    ASSERT_EQ(mover->blockData.size(), 2u);
    EXPECT_TRUE(mover->blockData[0].root);
    EXPECT_FALSE(mover->blockData[1].root);
    // One seam: a half in each colour, and both halves go with either block.
    const auto glue = group->GetAllInChildren<StickyObj>();
    ASSERT_EQ(glue.size(), 2u);
    EXPECT_NE(glue[0]->faction, glue[1]->faction);
    for (const auto& member : mover->blockData) {
        EXPECT_EQ(member.baseBlock->node().Parent(), group);
        EXPECT_FALSE(Free(*member.baseBlock));
        EXPECT_EQ(member.stickyObjects.size(), 2u);
        EXPECT_FALSE(member.boxColliders.empty());
        EXPECT_FALSE(member.capsuleColliders.empty());
        for (const auto& box : member.boxColliders) EXPECT_EQ(box->size, Vec3(2, 3, 2));
        // The group stands in for its members' shapes; their rocket targets stay their own.
        for (Collider* own : member.baseBlock->node().GetAllInChildren<Collider>(true))
            EXPECT_EQ(own->Enabled(), !CombinedMover::IsPartOfShape(*own));
        EXPECT_NEAR(glm::length(member.stickyObjects[0]->Position() - Vec3(-1, 1.5f, 0)), 0, 0.1f) << "on the seam";
    }
    EXPECT_TRUE(Free(BlockOf(level, "Blocks/Block 2")));
}

// Dragged by either member the pair moves as one, stops as one against another block, and when one of them leaves
// through its gate the glue breaks and the other is a block of its own again: at once when the root left, a second
// later when the other did.
TEST_F(LevelPiecesTest, AGroupMovesAsOneAndAMemberThatLeavesFreesTheOther) {
    struct Case {
        const char* name;
        Vec3 grab, toward;
        const char* leaving;
        const char* staying;
        Vec2 stayingAt;
        double freedAfter;
    };
    const Case cases[] = {
        {"the blue one leaves right", {0, 0, 0}, {8, 0, 0}, "Block 1", "Block 0", {2, 0}, 1},
        {"the red root leaves left", {-2, 0, 0}, {-8, 0, 0}, "Block 0", "Block 1", {-2, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& level = Build(kGroupLevel);
        Node& group = *level.Find("Blocks/Group 0");
        BaseBlock& red = BlockOf(group, "Block 0");
        BaseBlock& blue = BlockOf(group, "Block 1");
        BaseBlock& green = BlockOf(level, "Blocks/Block 2");
        BaseBlock& leaving = c.leaving == std::string("Block 0") ? red : blue;
        BaseBlock& staying = &leaving == &red ? blue : red;

        // Down, the pair is held against the green block below the red one, and neither moves.
        Drag(c.grab, c.grab + Vec3(0, 0, -6));
        EXPECT_EQ(Spot(red), Vec2(-2, 0));
        EXPECT_EQ(Spot(blue), Vec2(0, 0));
        EXPECT_EQ(Spot(green), Vec2(-2, -2));

        Down(c.grab);
        Frames(2);
        bool together = true;
        for (int i = 1; i <= 40 && !leaving.blockProperty.IsDisintegrating(); ++i) {
            MoveFinger(glm::mix(c.grab, c.grab + c.toward, float(i) / 40));
            Frames();
            if (leaving.blockProperty.IsDisintegrating()) break;
            const Vec2 apart = Spot(blue) - Spot(red);
            together &= std::abs(apart.x - 2) < 1e-4f && std::abs(apart.y) < 1e-4f;
            EXPECT_LT(std::abs(Spot(red).y), 0.05f) << "along the row";
        }
        Up();
        EXPECT_TRUE(together) << "the members keep their places while dragged";
        ASSERT_TRUE(leaving.blockProperty.IsDisintegrating()) << "it reached its gate";
        EXPECT_TRUE(group.GetAllInChildren<StickyObj>().empty()) << "the glue broke";
        EXPECT_EQ(Free(staying), c.freedAfter == 0);
        Seconds(c.freedAfter + 0.5);
        EXPECT_TRUE(Free(staying));
        EXPECT_NE(staying.node().Parent(), &group);
        EXPECT_EQ(Spot(staying), c.stayingAt) << "snapped where the group left it";
        if (c.freedAfter > 0) {
            EXPECT_FALSE(level.Find("Blocks/Group 0")) << "a group of one is no group";
        }

        // On its own it goes its own way, out through its gate.
        const Vec3 at = staying.node().Position();
        Drag(at, at + Vec3(&staying == &red ? -8.f : 8.f, 0, 0));
        EXPECT_TRUE(staying.blockProperty.IsDisintegrating());
        Destroy(level);
        Seconds(1.5);
    }
}

// A row of five with an orange one-colour tile in the middle; a block starts at the left end.
std::string TileLevel(const char* colour) {
    return std::string(R"({"seconds": 60, "floor": ["#####", "#####", "#####"],
        "blocks": [{"colour": ")") +
           colour + R"(", "cells": [[0, 1]]}], "gates": [],
        "oneColourTiles": [{"colour": "Orange", "cell": [2, 1]}]})";
}

TEST_F(LevelPiecesTest, AOneColourTileBarsOtherColoursAndSinksForItsOwn) {
    for (const char* colour : {"Blue", "Orange"}) {
        SCOPED_TRACE(colour);
        Node& level = Build(TileLevel(colour));
        Node& tile = *level.Find("Board/Tiles/Tile 2,1");
        ASSERT_TRUE(tile.Get<OneFactionTile>());
        ASSERT_TRUE(tile.Find("Overlay"));
        BaseBlock& block = BlockOf(level, "Blocks/Block 0");
        float lowest = 0;
        Down({-4, 0, 0});
        Frames(2);
        for (int i = 1; i <= 60; ++i) {
            MoveFinger({-4 + 8 * float(i) / 60, 0, 0});
            Frames();
            lowest = std::min(lowest, tile.Position().y);
        }
        Frames(30);
        Up();
        Seconds(0.3);
        if (colour == std::string("Blue")) {
            EXPECT_EQ(lowest, 0) << "it never moved";
            EXPECT_EQ(Spot(block), Vec2(-2, 0)) << "held in front of it";
        } else {
            EXPECT_LT(lowest, -2.5f) << "down out of the way";
            EXPECT_EQ(Spot(block), Vec2(4, 0)) << "through to the far end";
            Seconds(1.5);
            EXPECT_EQ(tile.Position().y, 0) << "back up where it stood";
            EXPECT_TRUE(tile.Get<Rigidbody>()->isKinematic);
        }
        Destroy(level);
        Frames();
    }
}

// A block of its colour left standing on the sunk tile keeps it down; the tile comes back once the block is gone.
TEST_F(LevelPiecesTest, AOneColourTileDoesNotRiseIntoABlockStandingOverIt) {
    Node& level = Build(TileLevel("Orange"));
    Node& tile = *level.Find("Board/Tiles/Tile 2,1");
    BaseBlock& block = BlockOf(level, "Blocks/Block 0");
    Drag({-4, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Spot(block), Vec2(0, 0)) << "snapped onto the sunk tile";
    Seconds(3);
    EXPECT_LT(tile.Position().y, -1) << "still down under the block";
    EXPECT_EQ(Spot(block), Vec2(0, 0));
    Drag({0, 0, 0}, {4, 0, 0});
    Seconds(1.5);
    EXPECT_EQ(Spot(block), Vec2(4, 0));
    EXPECT_EQ(tile.Position().y, 0);
}

// Pulled on a slant, an arrow block follows only the part of the pull along its axis; so does its inner block once
// it is let out.
TEST_F(LevelPiecesTest, AnArrowBlockMovesAlongItsAxisOnly) {
    struct Case {
        const char* axis;
        Vec2 moved;  // where a pull up and to the right from the middle takes it
    };
    const Case cases[] = {{"Horizontal", {4, 0}}, {"Vertical", {0, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        Node& level = Build(std::string(R"({"seconds": 60, "floor": ["#####", "#####", "#####", "#####", "#####"],
            "blocks": [{"colour": "Red", "cells": [[2, 2]], "inner": "Blue", "axis": ")") +
                            c.axis + R"("}],
            "gates": [{"colour": "Red", "side": "Down", "cell": [2, 4]}]})");
        BaseBlock& outer = BlockOf(level, "Blocks/Block 0");
        Drag({0, 0, 0}, {4, 0, 4});
        EXPECT_EQ(Spot(outer), c.moved);
        ASSERT_TRUE(outer.node().Find("Arrow"));

        // Back to the middle, then down the middle column and out; the blue block inside takes its place.
        Drag({c.moved.x, 0, c.moved.y}, {0, 0, 0});
        EXPECT_EQ(Spot(outer), Vec2(0, 0));
        if (c.axis == std::string("Horizontal")) {
            Destroy(level);
            Frames();
            continue;  // it cannot go down to its gate
        }
        Drag({0, 0, 0}, {0, 0, -6});
        ASSERT_TRUE(outer.blockProperty.IsDisintegrating());
        Seconds(1.5);
        BaseBlock& inner = BlockOf(level, "Blocks/Inner");
        EXPECT_TRUE(inner.node().Find("Arrow")) << "it shows its axis too";
        const Vec3 start = inner.node().Position();
        Drag(start, start + Vec3(4, 0, 4));
        EXPECT_EQ(inner.node().Position().x, start.x);
        EXPECT_GT(inner.node().Position().z, start.z + 3);
        Destroy(level);
        Frames();
    }
}

}  // namespace

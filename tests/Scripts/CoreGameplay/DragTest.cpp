#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"

namespace {

using namespace board;

// The block under the finger, end to end: touches reach the finger input, which picks the block and drags it over a
// board of an open field (rows z = -8 ... -4) and, above it, a corridor one tile wide (x = 0, z = -2 ... 6) between
// walls made of one box per tile.
class DragTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        AddCameraAndFingers();
        SceneManager::CreateNode("input").Add<BlockSelectionInput>();
        Tiles(-2, 2, -4, -2);
        Tiles(0, 0, -1, 3);
        for (int row = -1; row <= 3; ++row)
            for (float side : {-1.f, 1.f}) Wall({side * kTile, 0, kTile * float(row)}, {kTile, 0, kTile});
    }

    // Drags the finger from `from` straight to `to` at `speed` units a frame, calling `each` after every frame.
    void Stroke(
        Vec3 from, Vec3 to, float speed, const std::function<void()>& each = [] {}) {
        const float length = glm::distance(from, to);
        for (float done = speed; done < length + speed; done += speed) {
            MoveFinger(glm::mix(from, to, std::min(done, length) / length));
            Frames();
            each();
        }
    }
};

// Lined up, or a third of a tile out of line, the block is drawn into the corridor and glides up it along its
// walls, past every seam between their boxes, without entering them; half a tile out of line, it stays outside.
TEST_F(DragTest, ABlockEntersACorridorOfItsOwnWidthWhenWithinAThirdOfATileOfLiningUp) {
    struct Case {
        float offset;
        bool enters;
    };
    const float third = kTile / 3;
    for (const Case c : {Case{0, true}, Case{third, true}, Case{-third, true}, Case{kTile * 0.6f, false}}) {
        // Blocks stand on the grid: the finger takes this one out of line first, then straight up.
        BaseBlock& block = Block({.position = {0, 0, -6}});
        Frames();
        const Vec3 start = block.node().Position();
        const Vec3 aside = start + Vec3(c.offset, 0, 0);
        float widest = 0;
        Down(start);
        Frames();
        Stroke(start, aside, 0.1f);
        Frames(4);
        ASSERT_NEAR(block.node().Position().x, c.offset, 0.01f);
        float lastZ = aside.z, backwards = 0;
        Stroke(aside, aside + Vec3(0, 0, 12), 0.3f, [&] {
            const Vec3 at = block.node().Position();
            if (at.z > -2.5f) widest = std::max(widest, std::abs(at.x));
            backwards = std::max(backwards, lastZ - at.z);
            lastZ = at.z;
        });
        EXPECT_LT(backwards, 1e-4f) << "offset " << c.offset << ": it never jerks back";
        Frames(10);
        const Vec3 end = block.node().Position();
        if (c.enters) {
            EXPECT_NEAR(end.z, 6, 0.05f) << "offset " << c.offset << ": up the corridor to where the finger rests";
            EXPECT_LT(widest, 0.1f) << "offset " << c.offset << ": into a wall";
        } else {
            EXPECT_LT(end.z, -3.5f) << "offset " << c.offset << ": held at the corridor's mouth";
        }
        EXPECT_FLOAT_EQ(end.y, 1.3f);
        Up();
        Seconds(0.3);
        if (c.enters) {
            EXPECT_EQ(block.node().Position(), Vec3(0, 1, 6)) << "snapped onto the corridor's last tile";
        }
        ClearPieces();
    }
}

// Four frames after the finger stops, a free block is within a tenth of a tile of it, and it kept the spot first
// touched under the finger all along; a block that has snapped once, and so rides lower, slides as freely.
TEST_F(DragTest, AFreeBlockCatchesUpWithTheFingerWithinFourFrames) {
    BaseBlock& block = Block({.position = {-4, 0, -8}});
    Frames();
    Down(block.node().Position());
    Frames();
    MoveFinger(block.node().Position() + Vec3(0.3f, 0, 0));
    Frames();
    Up();
    Seconds(0.3);
    ASSERT_EQ(block.node().Position(), Vec3(-4, 1, -8)) << "snapped";
    const Vec3 grab = block.node().Position() + Vec3(0.4f, 0, 0.3f);
    const Vec3 offset = block.node().Position() - grab;
    Down(grab);
    Frames();
    for (const Vec3& to : {Vec3(3, 0, -5), Vec3(-2, 0, -4.5f), Vec3(2.6f, 0, -7.2f)}) {
        Stroke(block.node().Position() - offset, to, 0.35f);
        Frames(4);
        const Vec3 expected = to + offset;
        EXPECT_LT(
            glm::distance(Vec2(block.node().Position().x, block.node().Position().z), Vec2(expected.x, expected.z)),
            kTile / 10)
            << "toward " << to.x << ", " << to.z;
    }
}

// A 2-wide block slides on one capsule along its length; its round ends guide it into a way two tiles wide.
class WideDragTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        AddCameraAndFingers();
        SceneManager::CreateNode("input").Add<BlockSelectionInput>();
        Tiles(-2, 2, -4, -2);
        Tiles(0, 1, -1, 3);
        for (int row = -1; row <= 3; ++row)
            for (float x : {-kTile, 2 * kTile}) Wall({x, 0, kTile * float(row)}, {kTile, 0, kTile});
    }
};

TEST_F(WideDragTest, ATwoWideBlockEntersAWayOfItsWidthWhenWithinAThirdOfATileOfLiningUp) {
    for (const float offset : {-kTile / 3, kTile / 3}) {
        BaseBlock& block = Block({.tilesX = 2, .position = {1, 0, -6}});
        Frames();
        const Vec3 start = block.node().Position();
        Down(start);
        Frames();
        for (int i = 1; i <= 10; ++i) {
            MoveFinger(start + Vec3(offset * float(i) / 10, 0, 0));
            Frames();
        }
        for (int i = 1; i <= 40; ++i) {
            MoveFinger(start + Vec3(offset, 0, 0.3f * float(i)));
            Frames();
        }
        Frames(10);
        EXPECT_NEAR(block.node().Position().z, 6, 0.05f) << "offset " << offset;
        EXPECT_LT(std::abs(block.node().Position().x - 1), 0.1f) << "offset " << offset;
        Up();
        Seconds(0.3);
        EXPECT_EQ(block.node().Position(), Vec3(1, 1, 6)) << "offset " << offset;
        ClearPieces();
    }
}

}  // namespace

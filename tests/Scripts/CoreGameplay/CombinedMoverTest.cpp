/*
 * Exercises a group of blocks glued together and moved as one, from building its colliders to its
 * break-up. Each test builds a group on a flat board, drives it by Select and Deselect or by
 * announcing that a member has left, and then looks at the state of both the group and its
 * members. The rule running through them is that dragging belongs either to the group or to the
 * member: while glued, a member's own drag parts and collider are off, and once it is released
 * they are on again. Tests that let members go take their pointers from the group's data
 * beforehand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Scripts/CoreGameplay/Input/CombinedMover.h"

namespace {

using namespace board;

// The board is 7 x 7 tiles with a pitch of 2, so tile centres lie on even numbers from -6 to 6
// both ways.
class CombinedMoverTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Tiles(-3, 3, -3, 3);
    }

    // A group of 1 x 1 members at `cells` (world x, z), glued, the first one the root unless `root` says otherwise.
    CombinedMover& Group(const std::vector<Vec2>& cells, int tilesX, int tilesZ, int root = 0) {
        // Members are made as ordinary blocks and are given frames to settle before their
        // positions are read, because the group's centre is the mean of those positions. For cells
        // at x = 0, 2 and 4 the centre is x = 2.
        std::vector<BaseBlock*> members;
        for (const Vec2& cell : cells) members.push_back(&Block({.position = {cell.x, 0, cell.y}}));
        Frames();  // the members settle and scale in
        Vec3 centre(0);
        for (BaseBlock* member : members) centre += member->node().Position() / float(members.size());
        CombinedMover* mover = nullptr;
        SceneManager::Instantiate(
            [&](Node& group) {
                // The group is placed before any member becomes its child, so that the move does
                // not carry the members along.
                group.SetPosition(centre);
                auto& body = group.Add<Rigidbody>();
                body.useGravity = false;
                body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
                group.Add<FingerDragBody>().damping = BlockKinematicSelectable::kDragDamping;
                mover = &group.Add<CombinedMover>();
                mover->numTileX = tilesX;
                mover->numTileZ = tilesZ;
                for (size_t i = 0; i < members.size(); ++i) {
                    BaseBlock* member = members[i];
                    member->node().SetParent(&group);
                    // The member's own dragging is switched off, or it would compete with the
                    // group's body for the same finger.
                    member->Get<FingerDragBody>()->SetEnabled(false);
                    member->Get<BlockKinematicSelectable>()->SetEnabled(false);
                    Node& glue = group.AddChild("glue");
                    glue.SetPosition(member->node().Position());
                    mover->blockData.push_back({.baseBlock = member, .stickyObjects = {glue}, .root = int(i) == root});
                }
                // This comes after the loop, since the group's colliders are made from the members
                // listed in blockData.
                mover->GenerateColliders();
            },
            nullptr, "group");
        Frames();
        // In Select mode touches go to the group's own colliders; the booster mode tested below
        // turns this round.
        EventManager::DoFireInputChange(GameEnum::InputMode::Select);
        return *mover;
    }

    // The three parts that a glued member has switched off must all be on before it counts as a
    // block of its own.
    static bool Free(const BaseBlock& block) {
        return block.Get<BlockKinematicSelectable>()->Enabled() && block.Get<FingerDragBody>()->Enabled() &&
               block.BoxColliders()[0]->Enabled();
    }
};

// Halves go to the even whole number, not away from zero: 2.5 becomes 2 while 3.5 becomes 4, and
// 0.5 becomes 0 while 1.5 becomes 2. Ordinary rounding would give 3 for the first and leave the
// collider a size too large.
TEST_F(CombinedMoverTest, TheGroupsCollidersAreSquaredUpWithHalvesToTheEvenNeighbour) {
    BoxCollider* box = nullptr;
    CapsuleCollider* capsule = nullptr;
    SceneManager::Instantiate([&](Node& group) {
        group.Add<Rigidbody>().useGravity = false;
        group.Add<CombinedMover>();
        box = &group.Add<BoxCollider>();
        box->size = {2.5f, 1, 3.5f};
        box->center = {0.5f, -1.5f, 1.5f};
        capsule = &group.Add<CapsuleCollider>();
        capsule->radius = 0.5f;
        capsule->height = 2.5f;
        capsule->center = {-0.5f, 0, 3.5f};
    });
    Frames();
    // The x of 2.5 and the z of 3.5 go opposite ways, which tells this rounding from one that goes
    // only up or only down.
    EXPECT_EQ(box->size, Vec3(2, 1, 4));
    EXPECT_EQ(box->center, Vec3(0, -2, 2));
    EXPECT_EQ(capsule->radius, 0);
    EXPECT_EQ(capsule->height, 2);
    EXPECT_EQ(capsule->center, Vec3(0, 0, 4));
    // Without friction, and with the lower bounce of the two surfaces in use, the group slides
    // along walls without sticking.
    EXPECT_EQ(box->material.staticFriction, 0);
    EXPECT_EQ(capsule->material.bounceCombine, PhysicsCombine::Minimum);
}

// A group is let go: on a tile, an even footprint goes half a pitch toward its centre, whatever its length, and an
// odd one onto the tile, on whole numbers; off the board it stays where it is; the snap is announced either way.
TEST_F(CombinedMoverTest, AReleasedGroupSnapsToTheTileUnderItsCentre) {
    const struct {
        const char* name;
        std::vector<Vec2> cells;
        int tilesX, tilesZ;
        Vec3 release, snapped;
    } cases[] = {
        {"2 x 3", {{0, 0}, {2, 0}, {0, -2}, {2, -2}, {0, -4}, {2, -4}}, 2, 3, {1.4f, 1.3f, -2.3f}, {1, 1.3f, -2}},
        {"2 x 3 off the board",
         {{0, 0}, {2, 0}, {0, -2}, {2, -2}, {0, -4}, {2, -4}},
         2,
         3,
         {30, 1.3f, 0},
         {30, 1.3f, 0}},
        {"4 long", {{-2, 0}, {0, 0}, {2, 0}, {4, 0}}, 4, 1, {0.8f, 1.3f, 0.3f}, {1, 1.3f, 0}},
    };
    // With a pitch of 2, a release at x = 1.4 is over the tile at 2 and goes back by 1 to x = 1; a
    // release at 0.8 is over the tile at 0 and goes forward by 1, also to x = 1. Along an odd
    // side, z = -2.3 simply goes to the tile at -2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CombinedMover& group = Group(c.cells, c.tilesX, c.tilesZ);
        int snaps = 0;
        // Counts only snaps announced for this very group.
        EventManager::OnBlockSnapped += {this, "count", [&](Node* node) { snaps += node == &group.node(); }};
        group.node().SetPosition(c.release);
        group.Select(0);
        group.Deselect();
        EXPECT_NEAR(group.node().Position().x, c.snapped.x, 1e-5f);
        EXPECT_NEAR(group.node().Position().z, c.snapped.z, 1e-5f);
        EXPECT_EQ(group.node().Position().y, c.snapped.y);
        EXPECT_EQ(snaps, 1);
        // The handler refers to a counter local to this round, so it has to go before the round
        // ends; the next round also uses the same key.
        EventManager::OnBlockSnapped -= HandlerKey(this, "count");
        // The members are children of the group and go with it, leaving the board empty for the
        // next case.
        Destroy(group.node());
        Frames();
    }
}

// Follows the colliders through rest, hold and booster mode. At rest the group's box takes
// touches; while held, slimmer solid capsules do the colliding and the boxes turn into triggers;
// on release both capsule settings are put back.
TEST_F(CombinedMoverTest, HeldTheGroupDragsItsMembersOnItsOwnShapesAndTouchesReachMembersOnlyForBoosters) {
    CombinedMover& group = Group({{0, 0}, {2, 0}}, 2, 1);
    BaseBlock& left = *group.blockData[0].baseBlock;
    EXPECT_TRUE(group.node().Get<BoxCollider>()->Enabled());
    EXPECT_FALSE(left.BoxColliders()[0]->Enabled());
    int starts = 0;
    EventManager::OnLevelStart += {this, "count", [&] { ++starts; }};

    group.Select(0);
    // Picking up a group counts as the player's first move and starts the level.
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(left.blockProperty.IsMoving());
    EXPECT_TRUE(left.Get<MeshOutline>()->Enabled());
    const CapsuleCollider& capsule = *group.blockData[0].capsuleColliders[0];
    EXPECT_FALSE(capsule.isTrigger);
    EXPECT_FLOAT_EQ(capsule.radius, 0.85f) << "a group fits a way of its own width as a block does";
    EXPECT_TRUE(group.blockData[0].boxColliders[0]->isTrigger);
    group.Deselect();
    EXPECT_FALSE(left.blockProperty.IsMoving());
    EXPECT_FALSE(left.Get<MeshOutline>()->Enabled());
    EXPECT_EQ(capsule.radius, 1);
    EXPECT_TRUE(capsule.isTrigger);

    // A booster acts on a single block, so the group's box steps aside and each member's collider
    // can be hit.
    EventManager::DoFireInputChange(GameEnum::InputMode::BreakObject);
    EXPECT_FALSE(group.node().Get<BoxCollider>()->Enabled());
    EXPECT_TRUE(left.BoxColliders()[0]->Enabled());
}

// When the root member leaves, every other member is a free block at once and keeps its glue; a later exit of one
// of them is no business of the group's.
TEST_F(CombinedMoverTest, WhenTheRootLeavesTheGroupDissolves) {
    // The first member is the root by default, so the exit of members[0] below is the one that
    // ends the whole group.
    CombinedMover& group = Group({{0, 0}, {2, 0}, {4, 0}}, 3, 1);
    Node* board = group.node().Parent();
    std::vector<BaseBlock*> members;
    // Taken before the exit, as the group's own list cannot be relied on once it has dissolved.
    for (const auto& member : group.blockData) members.push_back(member.baseBlock.Get());
    Node* otherGlue = group.blockData[1].stickyObjects[0].Get();
    group.Select(0);
    EventManager::DoFireBlockExit(members[0]);
    EXPECT_FALSE(group.IsSelected()) << "the drag is dropped";
    EXPECT_TRUE(group.IsCombinedBlockRemoved());
    EXPECT_FALSE(group.node().ActiveSelf());
    for (BaseBlock* member : members) {
        EXPECT_EQ(member->node().Parent(), board);
        EXPECT_TRUE(Free(*member));
    }
    Frames();
    EXPECT_TRUE(otherGlue->IsAlive() && !otherGlue->IsDestroying());
    // The group has let go of everything, so this second exit must not move or change the
    // remaining member.
    EventManager::DoFireBlockExit(members[1]);
    Frames();
    EXPECT_EQ(members[2]->node().Parent(), board);
}

// Members that are not the root leave one by one; the last one is freed a second later and the group goes.
TEST_F(CombinedMoverTest, TheLastMemberIsFreedASecondAfterTheOneBeforeItLeft) {
    CombinedMover& group = Group({{0, 0}, {2, 0}, {4, 0}}, 3, 1);
    // A handle turns false once its node is destroyed, whereas a plain pointer would be left
    // dangling and could not be tested.
    Handle<Node> groupNode(group.node());
    std::vector<BaseBlock*> members;
    for (const auto& member : group.blockData) members.push_back(member.baseBlock.Get());
    Handle<Node> glue(*group.blockData[1].stickyObjects[0]);
    const size_t copies = group.node().GetAll<Collider>().size();

    EventManager::DoFireBlockExit(members[1]);
    Frames();
    EXPECT_FALSE(glue) << "its glue breaks";
    // The group holds two colliders for each member, a box and a capsule, so one exit takes away
    // exactly two.
    EXPECT_EQ(group.node().GetAll<Collider>().size(), copies - 2) << "its copies go";
    EXPECT_TRUE(Free(*members[1]));
    EXPECT_FALSE(Free(*members[2]));

    // Now only the root is left; a group of one is broken up, but after a delay.
    EventManager::DoFireBlockExit(members[2]);
    Seconds(0.9);
    EXPECT_TRUE(groupNode);
    EXPECT_FALSE(Free(*members[0]));
    // 0.9 + 0.2 = 1.1 s, just past the one-second delay.
    Seconds(0.2);
    EXPECT_FALSE(groupNode);
    EXPECT_TRUE(Free(*members[0]));
    // The member is moved out before the group node is destroyed, or it would be destroyed with
    // it.
    EXPECT_EQ(members[0]->node().Parent(), nullptr);
}

}  // namespace

#include <fmt/core.h>

#include <limits>

#include "BoardFixture.h"
#include "Content/Levels/GateGameplay.h"
#include "Content/Levels/LevelBuilder.h"
#include "Kit/Events/BlockEvents.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/UI/WorldText.h"
#include "Scripts/CoreGameplay/Gates/GateBarrier.h"
#include "Scripts/CoreGameplay/Gates/JumpingBarricade.h"
#include "Scripts/CoreGameplay/Visuals/JumpingBarricadeMaterialPropertyBlock.h"
#include "Scripts/Utility/FactionUtility.h"

namespace board {
namespace {

LevelFile Parse(const std::string& text) {
    std::vector<std::string> faults;
    auto level = ParseLevelFile(text, "Test", faults);
    EXPECT_TRUE(level) << (faults.empty() ? "" : faults.front());
    return level ? *level : LevelFile{};
}

// A 3 by 3 floor: its tiles lie at x and z of -2, 0 and 2, where the test blocks stand; the gate on the top edge
// stands at z = 3, over the middle column.
std::string Level(const std::string& gates, const std::string& extra = "") {
    return fmt::format(R"({{"seconds": 60, "floor": ["###", "###", "###"], "blocks": [], "gates": [{}]{}}})", gates,
                       extra);
}

class GatesTest : public BoardFixture {
protected:
    /// The level as the level scene builds it, with the gates' gameplay on; `adjust` runs on each gate after it.
    Node& BuildLevel(const std::string& text, std::function<void(BaseBarricade&)> adjust = {}) {
        if (_level) Destroy(*_level), Frames();
        _file = std::make_shared<LevelFile>(Parse(text));
        LevelHooks hooks;
        hooks.gate = [adjust](BuiltGate& gate) {
            AttachGateGameplay(gate);
            if (adjust) adjust(*gate.node->Get<BaseBarricade>());
        };
        hooks.level = AttachBoardElementGameplay;
        Node& level = SceneManager::Instantiate(LevelTemplate(_file, hooks), nullptr, "Level");
        _level = level;
        return level;
    }
    BaseBarricade& GateOf(Node& level, int index) const {
        return *level.Find(fmt::format("Gates/Gate {}", index))->Get<BaseBarricade>();
    }
    static void CompleteBlocks(int count) {
        for (int i = 0; i < count; ++i) BaseBlock::blockCompletedEvent.Invoke();
    }

    Handle<Node> _level;
    std::shared_ptr<LevelFile> _file;
};

// The ice counts every block gone, whatever its colour, a rocket's too; it breaks at the last and stays broken.
TEST_F(GatesTest, IceThawsAfterItsCountOfBlocks) {
    struct Case {
        const char* name;
        int ice;
        int completed;
        int destroyedByRocket;
        bool frozen;
        const char* shown;
    };
    const Case cases[] = {
        {"two of three", 3, 2, 0, true, "1"},
        {"three completions", 3, 3, 0, false, "0"},
        {"a fourth changes nothing", 3, 4, 0, false, "0"},
        {"a rocket's block counts", 3, 2, 1, false, "0"},
        {"a count of 0 never thaws", 0, 5, 1, true, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int designed = std::max(c.ice, 1);  // a level file asks for 1 or more
        Node& level =
            BuildLevel(Level(fmt::format(R"({{"colour": "Red", "side": "Up", "cell": [1, 0], "ice": {}}})", designed)),
                       [&](BaseBarricade& gate) { gate.blocksToBreakIce = c.ice; });
        BaseBarricade& gate = GateOf(level, 0);
        ASSERT_TRUE(gate.isIceGate && gate.isFrozen);
        ASSERT_TRUE(gate.breakIceFX && gate.remainingBlockToMeltText);
        EXPECT_EQ(gate.remainingBlockToMeltText->GetText(), std::to_string(c.ice));
        ParticleSystem& burst = *gate.breakIceFX;

        CompleteBlocks(c.completed);
        for (int i = 0; i < c.destroyedByRocket; ++i) EventManager::DoFireBlockDestoyByProjectile(nullptr);
        Frames(2);
        EXPECT_EQ(gate.isFrozen, c.frozen);
        EXPECT_EQ(gate.blocksToBreakIce, std::max(c.ice - c.completed - c.destroyedByRocket, 0));
        EXPECT_EQ(gate.remainingBlockToMeltText->GetText(), c.shown);
        EXPECT_EQ(gate.iceMesh->ActiveSelf(), c.frozen);
        EXPECT_EQ(gate.remainingBlockToMeltText->node().ActiveInHierarchy(), c.frozen);
        // Each step bursts, the last one too, though the cover has gone.
        EXPECT_EQ(burst.ParticleCount() > 0, c.ice > 0);
        EXPECT_TRUE(burst.node().ActiveInHierarchy());
    }
}

// A gate settles on whole numbers a quarter of a second after its first frame: x and z (halves to even), its scale,
// its opening's centre and size, and the opening turns slippery; its height stays.
TEST_F(GatesTest, SnapPositionRoundsTheGateAndItsOpening) {
    BaseBarricade& gate = Gate(Faction::Red, Direction::Up, {0, 0, 0});
    Node& node = gate.node();
    BoxCollider& opening = *gate.gateCollider;
    node.SetPosition({2.5f, 1.3f, -3.5f});
    node.SetLocalScale({1.4f, 0.6f, 2.5f});
    opening.center = {0.5f, 1.5f, -0.4f};
    opening.size = {3.5f, 1.2f, 2.6f};
    Seconds(0.2);
    EXPECT_EQ(node.Position().x, 2.5f);
    Seconds(0.1);
    EXPECT_EQ(node.Position(), Vec3(2, 1.3f, -4));
    EXPECT_EQ(node.LocalScale(), Vec3(1, 1, 2));
    EXPECT_EQ(opening.center, Vec3(0, 2, 0));
    EXPECT_EQ(opening.size, Vec3(4, 1, 3));
    EXPECT_EQ(opening.material.staticFriction, 0);
    EXPECT_EQ(opening.material.dynamicFriction, 0);
    EXPECT_EQ(opening.material.frictionCombine, PhysicsCombine::Minimum);
    EXPECT_EQ(opening.material.bounceCombine, PhysicsCombine::Minimum);
    EXPECT_EQ(opening.node().Layer(), Layers::kIgnoreRaycast);
}

// Only a block of the gate's colour that is leaving through it makes the gate dip and grinds it into chips; the
// gate comes back up to where it stood.
TEST_F(GatesTest, OnlyALeavingBlockOfTheGatesColourCrushesIt) {
    struct Case {
        const char* name;
        Faction faction;
        bool leaving;
        bool crushes;
    };
    const Case cases[] = {
        {"red, leaving", Faction::Red, true, true},
        {"red, pushed in without leaving", Faction::Red, false, false},
        {"blue, leaving", Faction::Blue, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& level = BuildLevel(Level(R"({"colour": "Red", "side": "Up", "cell": [1, 0]})"));
        BaseBarricade& gate = GateOf(level, 0);
        BarricadeTile& tile = *level.Find("Gates/Gate 0/GateTile 0")->Get<BarricadeTile>();
        ParticleSystem& chips = *tile.DisintegrationFx();
        EXPECT_EQ(chips.main.startColor.a, FactionUtility::GetColorForFaction(Faction::Red));
        BaseBlock& block = Block({.faction = c.faction, .position = {0, 0, 2}});
        Frames(2);
        if (c.leaving) {
            block.Disintegrate(Direction::Up);
        } else {
            block.node().SetPosition({0, block.node().Position().y, 3.4f});
        }
        float lowest = std::numeric_limits<float>::max();
        bool sprayed = false;
        for (int frame = 0; frame < 40; ++frame) {
            Frames();
            lowest = std::min(lowest, gate.node().Position().y);
            sprayed = sprayed || chips.ParticleCount() > 0;
        }
        EXPECT_NEAR(lowest, c.crushes ? -config.BlockLoweringHeight : 0, 1e-4f);
        EXPECT_EQ(sprayed, c.crushes);
        Seconds(0.8);
        EXPECT_NEAR(gate.node().Position().y, 0, 1e-5f);
        EXPECT_FALSE(chips.IsPlaying());
        ClearPieces();
    }
}

// A barrier starts down with its collider on, rises 4 out of the way with it off on the first completed block, and
// drops back on the second.
TEST_F(GatesTest, BarrierRisesAndDropsInTurn) {
    Node& level =
        BuildLevel(Level(R"({"colour": "Red", "side": "Up", "cell": [1, 0]})", R"(, "barriers": [{"side": "Left",
        "cell": [0, 1]}])"));
    Node& barrier = *level.Find("Barriers/Barrier 0");
    Collider& collider = *barrier.Get<Collider>();
    const float down = barrier.Position().y;
    Frames();
    for (const bool open : {true, false, true}) {
        SCOPED_TRACE(open ? "rising" : "dropping");
        CompleteBlocks(1);
        Seconds(0.35);
        EXPECT_EQ(barrier.Get<GateBarrier>()->IsOpen(), open);
        EXPECT_NEAR(barrier.Position().y, down + (open ? GateBarrier::kLift : 0), 1e-5f);
        EXPECT_EQ(collider.Enabled(), !open);
    }
}

// The hopping blocker's slots: gates on the border lines, in clockwise order from the top left, corners twice;
// Disabled gates set the lines but are no slots, and a gate off the lines is left out.
struct Place {
    Faction faction;
    Vec3 at;
    int span = 1;
};

class JumperTest : public BoardFixture {
protected:
    /// The gates, then the blocker at gate `start`.
    JumpingBarricade& Jumper(const std::vector<Place>& places, int start) {
        std::vector<BaseBarricade*> gates;
        for (const Place& place : places) {
            BaseBarricade& gate = Gate(place.faction, Direction::Up, place.at, place.span);
            gate.barricadeProperty.numTileX = place.span;
            gates.push_back(&gate);
        }
        Node& node = SceneManager::Instantiate(
            [&](Node& root) {
                root.SetPosition(
                    {gates[size_t(start)]->node().Position().x, kHeight, gates[size_t(start)]->node().Position().z});
                root.Add<BoxCollider>().size = {2, 1, 3};
                root.Add<JumpingBarricade>()._currentBarricade = gates[size_t(start)];
                Node& body = root.AddChild("Body");
                body.Add<MeshRenderer>();
                body.Add<JumpingBarricadeMaterialPropertyBlock>();
            },
            nullptr, "jumper");
        return *node.Get<JumpingBarricade>();
    }
    static std::vector<Vec3> Order(const JumpingBarricade& jumper) {
        std::vector<Vec3> order;
        for (const auto& slot : jumper.Slots()) order.push_back(slot->node().Position());
        return order;
    }

    static constexpr float kHeight = 1.2f;
    // The gates stand at height 1, as the fixture makes them.
    static Vec3 P(float x, float z) { return {x, 1, z}; }
};

const std::vector<Place> kRing = {
    {Faction::Red, {6, 0, 2}},     {Faction::Blue, {-2, 0, 6}}, {Faction::Green, {2, 0, -6}, 2},
    {Faction::Yellow, {-6, 0, 0}}, {Faction::Red, {2, 0, 6}},   {Faction::Pink, {6, 0, -2}},
};

TEST_F(JumperTest, SlotsGoClockwiseAlongTheBorderLines) {
    struct Case {
        const char* name;
        std::vector<Place> places;
        std::vector<Vec3> order;
        Vec4 bounds;  // right, left, top, bottom
    };
    const Case cases[] = {
        {"a ring", kRing, {P(-2, 6), P(2, 6), P(6, 2), P(6, -2), P(2, -6), P(-6, 0)}, {6, -6, 6, -6}},
        {"gates on one side of the middle only",
         {{Faction::Red, {5, 0, 0}}, {Faction::Blue, {-3, 0, 0}}, {Faction::Green, {0, 0, 7}}},
         {P(0, 7), P(5, 0)},
         {5, -5, 7, -7}},
        {"a corner twice, a Disabled gate no slot",
         {{Faction::Red, {4, 0, 4}}, {Faction::Blue, {-4, 0, 0}}, {Faction::Disabled, {0, 0, -4}}},
         {P(4, 4), P(4, 4), P(-4, 0)},
         {4, -4, 4, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JumpingBarricade& jumper = Jumper(c.places, 0);
        EXPECT_EQ(Order(jumper), c.order);
        EXPECT_EQ(Vec4(jumper.rightBound, jumper.leftBound, jumper.topBound, jumper.bottomBound), c.bounds);
        ClearPieces();
        Destroy(jumper.node());
        Frames();
    }
}

// Each completed block sends the blocker to the next slot: up and over, down onto it 1 s later, facing out of the
// board there, its look and its collider as wide as that gate; from the last slot it goes to the first.
TEST_F(JumperTest, HopsToTheNextSlotOnEachCompletedBlock) {
    struct Case {
        const char* name;
        int start;  // in kRing
        Vec3 next;
        float angle;
        int tiles;
    };
    const Case cases[] = {
        {"right to bottom", 5, {2, kHeight, -6}, 180, 2},
        {"the last to the first", 3, {-2, kHeight, 6}, 0, 1},
        {"top to right", 4, {6, kHeight, 2}, -90, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JumpingBarricade& jumper = Jumper(kRing, c.start);
        Node& node = jumper.node();
        BaseBlock::blockCompletedEvent.Invoke();
        Seconds(0.5);
        EXPECT_NEAR(node.Position().y, kHeight + JumpingBarricade::kHopHeight, 1e-4f);
        Seconds(0.55);
        EXPECT_NEAR(glm::distance(node.Position(), c.next), 0, 1e-4f);
        EXPECT_NEAR(std::abs(glm::dot(node.Rotation(), Math::FromEuler({90, 0, c.angle}))), 1, 1e-5f);
        auto& look = *node.Find("Body")->Get<JumpingBarricadeMaterialPropertyBlock>();
        EXPECT_NEAR(look.PropertyBlock().GetFloat("_AdditionPositionX"), float(c.tiles - 1), 1e-5f);
        EXPECT_EQ(node.Get<BoxCollider>()->size.x, 2.f * float(c.tiles));
        ClearPieces();
        Destroy(node);
        Frames();
    }
}

}  // namespace
}  // namespace board

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/Levels/LevelBuilder.h"
#include "Content/Levels/LevelGameplay.h"
#include "Features/MetalGate/MetalGate.h"
#include "Features/MetalGate/MetalGateHandler.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/BlendShapeRenderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/Data/GamePersistentVariable.h"

namespace {

constexpr double kFrame = 1 / 60.0;

LevelFile Parse(const std::string& text) {
    std::vector<std::string> faults;
    auto level = ParseLevelFile(text, "Test", faults);
    EXPECT_TRUE(level) << (faults.empty() ? "" : faults.front());
    return level ? *level : LevelFile{};
}

// A 4 by 3 floor with the given blocks and gates, played as the level scene plays it, with a gate watcher beside it.
class MetalGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::Install();
        Tween::Install();
        Configs::GameConfigs = &config;
        GamePersistentVariable::tileSize = 2;
        GamePersistentVariable::tileDistance = 2.04f;
        SceneManager::Register("Game", [](Scene&) {});
        SceneManager::Load("Game");
        Step();
        handler = &SceneManager::CreateNode("GameManager").Add<MetalGateHandler>();
        EventManager::OnGateClosedFail +=
            {this, "count", [this](FailState state) { losses += state == FailState::GateClosed; }};
    }
    void TearDown() override {
        EventManager::OnGateClosedFail -= HandlerKey(this, "count");
        Engine::Reset();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(kFrame);
    }
    static void Seconds(double seconds) { Step(int(seconds / kFrame + 0.5)); }

    Node& Play(const std::string& blocks, const std::string& gates) {
        file = std::make_shared<LevelFile>(Parse(fmt::format(
            R"({{"seconds": 60, "floor": ["####", "####", "####"], "blocks": [{}], "gates": [{}]}})", blocks, gates)));
        Node& level = SceneManager::Instantiate(LevelTemplate(file, GameplayHooks()), nullptr, "Level");
        Step();
        EventManager::DoFireLevelLoaded();
        return level;
    }
    static MetalGate& GateOf(Node& level, int index) {
        return *level.Find(fmt::format("Gates/Gate {}/Shutter", index))->Get<MetalGate>();
    }
    static BaseBlock& BlockOf(Node& level, int index) {
        return *level.Find(fmt::format("Blocks/Block {}", index))->Get<BaseBlock>();
    }
    // A block gone as an exit ends it: announced half-way through, inactive a little after.
    static void Exit(BaseBlock& block) {
        EventManager::DoFireBlockExitComplete(&block);
        block.node().SetActive(false);
    }

    GameConfig config;
    std::shared_ptr<LevelFile> file;
    MetalGateHandler* handler = nullptr;
    int losses = 0;
};

const char* kRedOpenBlueShut =
    R"({"colour": "Red", "side": "Up", "cell": [0, 0], "shutter": "Open"},
       {"colour": "Blue", "side": "Up", "cell": [3, 0], "shutter": "Closed"})";

// A shut gate's wall and tiles leave the exit test's sight; each switch brings them back or takes them away, and
// the shutter follows in the configured time. Every exit switches every metal gate, whatever its colour, and so does
// a revive after the gates lost the level.
TEST_F(MetalGateTest, EveryGateSwitchesOnEachExitAndOnAGateRevive) {
    Node& level = Play(R"({"colour": "Green", "cells": [[1, 1]]})", kRedOpenBlueShut);
    MetalGate& red = GateOf(level, 0);
    MetalGate& blue = GateOf(level, 1);
    auto layers = [](const MetalGate& gate) {
        std::vector<int> found;
        for (const auto& collider : gate.gateColliders) found.push_back(collider->node().Layer());
        return found;
    };
    ASSERT_EQ(red.gateColliders.size(), 2u) << "its wall and its one tile";
    EXPECT_EQ(layers(red), std::vector<int>(2, Layers::kDefault));
    EXPECT_EQ(layers(blue), std::vector<int>(2, Layers::kIgnoreRaycast));
    EXPECT_EQ(red.Faction(), GameEnum::GameFaction::Red);

    EventManager::DoFireBlockExitComplete(&BlockOf(level, 0));
    EXPECT_FALSE(red.IsOpen());
    EXPECT_TRUE(blue.IsOpen());
    EXPECT_EQ(layers(red), std::vector<int>(2, Layers::kIgnoreRaycast)) << "at once, before the shutter moves";
    EXPECT_EQ(layers(blue), std::vector<int>(2, Layers::kDefault));
    auto weight = [](MetalGate& gate) { return gate.skinnedMeshRenderer->GetBlendShapeWeight(0); };
    Seconds(config.GateSwichTime * 0.5);
    EXPECT_GT(weight(red), MetalGate::kOpenWeight);
    EXPECT_LT(weight(red), MetalGate::kClosedWeight);
    Seconds(config.GateSwichTime * 0.5 + 0.05);
    EXPECT_EQ(weight(red), MetalGate::kClosedWeight);
    EXPECT_EQ(weight(blue), MetalGate::kOpenWeight);

    EventManager::DoFireGateFailReviveEvent(FailState::GateClosed);
    EXPECT_TRUE(red.IsOpen());
    EXPECT_FALSE(blue.IsOpen());

    // A weight past the ends is held to them; a blend shape the shutter lacks is refused.
    red.SetBlendShapeWeight(0, 140);
    EXPECT_EQ(weight(red), 100);
    red.SetBlendShapeWeight(3, 50);
    EXPECT_EQ(weight(red), 100);
}

// Half a second after a block is gone the watcher looks at the board: the level is lost only when every block left
// has a metal gate of its colour and every one of those gates stands shut.
TEST_F(MetalGateTest, TheLevelIsLostOnlyWhenEveryBlockLeftWaitsOnAShutGateOfItsColour) {
    struct Case {
        const char* name;
        const char* blocks;  // block 0 is the one that leaves
        const char* gates;
        int losses;
    };
    const Case cases[] = {
        {"the last red goes, blue waits on its gate, now open",
         R"({"colour": "Red", "cells": [[0, 1]]}, {"colour": "Blue", "cells": [[3, 1]]})", kRedOpenBlueShut, 0},
        {"both gates shut on the blue left",
         R"({"colour": "Red", "cells": [[0, 1]]}, {"colour": "Blue", "cells": [[3, 1]]})",
         R"({"colour": "Red", "side": "Up", "cell": [0, 0], "shutter": "Open"},
            {"colour": "Blue", "side": "Up", "cell": [3, 0], "shutter": "Open"})",
         1},
        {"a green block has no metal gate",
         R"({"colour": "Red", "cells": [[0, 1]]}, {"colour": "Blue", "cells": [[3, 1]]},
            {"colour": "Green", "cells": [[1, 2]]})",
         R"({"colour": "Red", "side": "Up", "cell": [0, 0], "shutter": "Open"},
            {"colour": "Blue", "side": "Up", "cell": [3, 0], "shutter": "Open"},
            {"colour": "Green", "side": "Down", "cell": [1, 2]})",
         0},
        {"an ordinary gate of the colour is not counted",
         R"({"colour": "Red", "cells": [[0, 1]]}, {"colour": "Blue", "cells": [[3, 1]]})",
         R"({"colour": "Red", "side": "Up", "cell": [0, 0], "shutter": "Open"},
            {"colour": "Blue", "side": "Up", "cell": [3, 0], "shutter": "Open"},
            {"colour": "Blue", "side": "Down", "cell": [3, 2]})",
         1},
        {"no block left", R"({"colour": "Red", "cells": [[0, 1]]})",
         R"({"colour": "Red", "side": "Up", "cell": [0, 0], "shutter": "Open"})", 0},
        {"no metal gate at all", R"({"colour": "Red", "cells": [[0, 1]]}, {"colour": "Blue", "cells": [[3, 1]]})",
         R"({"colour": "Red", "side": "Up", "cell": [0, 0]}, {"colour": "Blue", "side": "Up", "cell": [3, 0]})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        losses = 0;
        Node& level = Play(c.blocks, c.gates);
        Exit(BlockOf(level, 0));
        Seconds(0.45);
        EXPECT_EQ(losses, 0) << "not before half a second";
        Seconds(0.1);
        EXPECT_EQ(losses, c.losses);
        Seconds(1);
        EXPECT_EQ(losses, c.losses) << "once";
        Destroy(level);
        Step();
    }
}

// A rocket split makes the lists again, without the split block, which stays in the scene until the end of the
// frame; the split block announces its own exit, so the gates switch. A magnet pull counts as a block gone but
// switches no gate itself.
TEST_F(MetalGateTest, ARocketSplitAndAMagnetPullUpdateWhatIsLeft) {
    Node& level = Play(R"({"colour": "Red", "cells": [[0, 1]]}, {"colour": "Red", "cells": [[1, 1]]},
                          {"colour": "Blue", "cells": [[3, 1]]})",
                       kRedOpenBlueShut);
    BaseBlock& split = BlockOf(level, 0);
    BaseBlock& pulled = BlockOf(level, 1);
    BaseBlock& blue = BlockOf(level, 2);
    EventManager::DoFireBlockDestoyByProjectile(&split);
    Destroy(split.node());
    auto blocks = [](const std::vector<Handle<BaseBlock>>& list) {
        std::vector<BaseBlock*> found;
        for (const auto& block : list) found.push_back(block.Get());
        return found;
    };
    EXPECT_EQ(blocks(handler->remainingBlocks), (std::vector<BaseBlock*>{&pulled, &blue}));
    EXPECT_TRUE(GateOf(level, 1).IsOpen());
    EventManager::DoFireBlockVacuum(&pulled);
    pulled.node().SetActive(false);
    EXPECT_TRUE(GateOf(level, 1).IsOpen());
    Seconds(0.6);
    EXPECT_EQ(blocks(handler->remainingBlocks), std::vector<BaseBlock*>{&blue});
    EXPECT_EQ(blocks(handler->blocksWithMetalGates), std::vector<BaseBlock*>{&blue});
    EXPECT_EQ(losses, 0) << "the blue gate is open";
}

}  // namespace

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Content/Levels/LevelBuilder.h"
#include "Content/Levels/LevelGameplay.h"
#include "Features/ObstacleTile/ObstacleTile.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Events/BlockEvents.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/BlendShapeRenderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Input/CombinedMover.h"
#include "Scripts/CoreGameplay/SpecialElements/FreezeBlock.h"
#include "Scripts/Data/GamePersistentVariable.h"

namespace {

constexpr double kFrame = 1 / 60.0;
// Long enough for the blocks to scale in and for the look that follows.
constexpr double kSettle = 0.2;

LevelFile Parse(const std::string& text) {
    std::vector<std::string> faults;
    auto level = ParseLevelFile(text, "Test", faults);
    EXPECT_TRUE(level) << (faults.empty() ? "" : faults.front());
    return level ? *level : LevelFile{};
}

/// A block held in ice, as the frozen blocks make one.
class IcedBlock : public FreezeBlock {
public:
    IcedBlock() { _isFreeze = true; }
};

// A 4 by 3 floor with a red obstacle on cell 1,1, played as the level scene plays it.
class ObstacleTileTest : public ::testing::Test {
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
    }
    void TearDown() override { Engine::Reset(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(kFrame);
    }
    static void Seconds(double seconds) { Step(int(seconds / kFrame + 0.5)); }

    Node& Play(const std::string& blocks, const std::string& extra = "") {
        file = std::make_shared<LevelFile>(
            Parse(fmt::format(R"({{"seconds": 60, "floor": ["####", "####", "####"], "blocks": [{}], "gates": [],
                            "obstacles": [{{"colour": "Red", "cell": [1, 1]}}]{}}})",
                              blocks, extra)));
        Node& level = SceneManager::Instantiate(LevelTemplate(file, GameplayHooks()), nullptr, "Level");
        Seconds(kSettle);
        return level;
    }
    static ObstacleTile& TileOf(Node& level) {
        return *level.Find("Board/Tiles/Tile 1,1/Obstacle")->Get<ObstacleTile>();
    }
    static BaseBlock& BlockOf(Node& level, int index) {
        return *level.Find(fmt::format("Blocks/Block {}", index))->GetInChildren<BaseBlock>();
    }
    static bool Standing(const ObstacleTile& tile) {
        const bool standing = tile.IsObstacleEnabled();
        EXPECT_EQ(tile._collider->Enabled(), standing);
        EXPECT_EQ(tile._renderer->GetBlendShapeWeight(0), standing ? 0 : 100);
        return standing;
    }

    GameConfig config;
    std::shared_ptr<LevelFile> file;
};

// After the blocks scale in, and after every hammer break or magnet pull, the tile looks at what stands on it: a
// block or glued group of its colour, not leaving, keeps it flat and is marked as on an obstacle tile; anything else
// and it stands. Blocks on the tiles beside it are not on it.
TEST_F(ObstacleTileTest, ALookFindsABlockOrGroupOfItsColourStandingOnIt) {
    struct Case {
        const char* name;
        const char* blocks;
        const char* extra;
        std::function<void(Node& level)> before;
        bool flat;
    };
    const auto leaving = [](Node& level) { BlockOf(level, 0).blockProperty.SetDisintegrating(true); };
    const Case cases[] = {
        {"nothing on it", R"({"colour": "Red", "cells": [[3, 2]]})", "", {}, false},
        {"a red block on it", R"({"colour": "Red", "cells": [[1, 1]]})", "", {}, true},
        {"a blue block on it", R"({"colour": "Blue", "cells": [[1, 1]]})", "", {}, false},
        {"a red block leaving", R"({"colour": "Red", "cells": [[1, 1]]})", "", leaving, false},
        {"red blocks all round it",
         R"({"colour": "Red", "cells": [[0, 0], [1, 0], [2, 0]]}, {"colour": "Red", "cells": [[0, 1]]},
            {"colour": "Red", "cells": [[2, 1]]}, {"colour": "Red", "cells": [[0, 2], [1, 2], [2, 2]]})",
         "",
         {},
         false},
        {"a glued red pair on it",
         R"({"colour": "Red", "cells": [[1, 1]]}, {"colour": "Red", "cells": [[2, 1]]})",
         R"(, "groups": [[0, 1]])",
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& level = Play(c.blocks, c.extra);
        if (c.before) {
            c.before(level);
            EventManager::DoFireBlockBreak(nullptr);
            Seconds(0.1);
        }
        ObstacleTile& tile = TileOf(level);
        EXPECT_EQ(!Standing(tile), c.flat);
        if (c.flat) {
            Node* found = tile.CurrentBlock();
            ASSERT_TRUE(found);
            if (auto* group = found->Get<CombinedMover>())
                EXPECT_TRUE(group->IsOnObstacleTile());
            else
                EXPECT_TRUE(found->Get<BaseBlock>()->IsOnObstacleTile());
        } else {
            EXPECT_EQ(tile.CurrentBlock(), nullptr);
        }
        Destroy(level);
        Step();
    }
}

// A red block picked up lowers the tile at once; a blue one raises it unless a red block stands on it; a frozen
// block picked up changes nothing. Put down, a block makes the tile look again a moment after its snap: nothing
// found, and it stands; the block that was on it is no longer marked.
TEST_F(ObstacleTileTest, HeldBlocksLowerAndRaiseItAndASnapMakesItLookAgain) {
    Node& level = Play(R"({"colour": "Red", "cells": [[0, 0]]}, {"colour": "Blue", "cells": [[3, 0]]},
                          {"colour": "Red", "cells": [[3, 2]]})");
    ObstacleTile& tile = TileOf(level);
    BaseBlock& red = BlockOf(level, 0);
    BaseBlock& blue = BlockOf(level, 1);
    ASSERT_TRUE(Standing(tile));
    EventManager::DoFireBlockSelected(&red.node());
    Seconds(ObstacleTile::kBlendSeconds + kFrame);
    EXPECT_FALSE(Standing(tile));
    EventManager::DoFireBlockSelected(&blue.node());
    Seconds(ObstacleTile::kBlendSeconds + kFrame);
    EXPECT_TRUE(Standing(tile));

    Node& iced = SceneManager::CreateNode("iced");
    iced.Add<IcedBlock>().blockProperty.faction = GameEnum::GameFaction::Red;
    Step();
    EventManager::DoFireBlockSelected(&iced);
    Seconds(ObstacleTile::kBlendSeconds + kFrame);
    EXPECT_TRUE(Standing(tile)) << "a frozen block does not move";

    // The red block put down on the tile keeps it flat while blue is held.
    EventManager::DoFireBlockSelected(&red.node());
    red.node().SetPosition({-2, 1, 0});
    EventManager::DoFireBlockSnapped(&red.node());
    Seconds(0.1);
    EXPECT_EQ(tile.CurrentBlock(), &red.node());
    EXPECT_TRUE(red.IsOnObstacleTile());
    EventManager::DoFireBlockSelected(&blue.node());
    Seconds(ObstacleTile::kBlendSeconds + kFrame);
    EXPECT_FALSE(Standing(tile));

    // Moved off again: the look after its snap finds nothing.
    red.node().SetPosition({2, 1, -2});
    EventManager::DoFireBlockSnapped(&red.node());
    Seconds(ObstacleTile::kLookDelay - kFrame);
    EXPECT_FALSE(Standing(tile)) << "not before the look";
    Seconds(ObstacleTile::kBlendSeconds + 2 * kFrame);
    EXPECT_TRUE(Standing(tile));
    EXPECT_FALSE(red.IsOnObstacleTile());
}

}  // namespace

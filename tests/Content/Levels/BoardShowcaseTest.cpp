/*
 * Stages whole boards in a headless display and renders them, so that building, framing and
 * drawing a level run together and can be looked at as pictures. A test opens the display at its
 * own size, gets a LevelFile from an asset or from the JSON text here, passes it to Stage and ends
 * with Shoot. That order matters: Stage fills the scene that Shoot draws, and TearDown clears it
 * again. Pictures are written only when TINTGATE_SHOWCASE_DIR is set; otherwise the tests still
 * render, and the large board is also held to drawing limits.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Content/Levels/LevelBuilder.h"
#include "Content/Levels/LevelGameplay.h"
#include "Platform/Core/Assets.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Display.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshOutline.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Camera/GameplayCamera.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"

namespace {

// A large board with many colours, a notched outline and a hole.
constexpr const char* kLargeBoard = R"({
  "seconds": 200,
  "floor": ["##....##",
            "########",
            "########",
            "########",
            "###.####",
            "########",
            "########",
            "########",
            "########",
            "########",
            ".######."],
  "blocks": [{"colour": "Blue", "cells": [[0, 0], [1, 0], [0, 1]]},
             {"colour": "Yellow", "cells": [[6, 0], [7, 0], [6, 1], [7, 1]]},
             {"colour": "Purple", "cells": [[3, 1], [3, 2]]},
             {"colour": "Green", "cells": [[4, 5], [5, 5], [6, 5], [5, 6]]},
             {"colour": "Orange", "cells": [[0, 4], [1, 4]]},
             {"colour": "Red", "cells": [[2, 7], [2, 8], [3, 8]]},
             {"colour": "Cyan", "cells": [[7, 7], [7, 8]]},
             {"colour": "Pink", "cells": [[5, 2]]},
             {"colour": "DarkGreen", "cells": [[1, 9], [2, 9], [1, 10]]},
             {"colour": "Turquoise", "cells": [[5, 9], [6, 9]]}],
  "gates": [{"colour": "Red", "side": "Up", "cell": [2, 1], "span": 2},
            {"colour": "Green", "side": "Up", "cell": [6, 0], "span": 2},
            {"colour": "Blue", "side": "Right", "cell": [7, 2], "span": 2},
            {"colour": "Cyan", "side": "Right", "cell": [7, 6], "span": 2},
            {"colour": "Yellow", "side": "Left", "cell": [0, 2], "span": 2},
            {"colour": "Purple", "side": "Left", "cell": [0, 7], "span": 2},
            {"colour": "Orange", "side": "Down", "cell": [3, 10], "span": 2},
            {"colour": "Disabled", "side": "Down", "cell": [1, 10]}]
})";

// Every special element at once.
constexpr const char* kElementsBoard = R"({
  "seconds": 120,
  "floor": ["######",
            "######",
            "######",
            "######",
            "######",
            "######",
            "######",
            "######"],
  "blocks": [{"colour": "Cyan", "cells": [[0, 0], [1, 0], [0, 1], [1, 1]], "frozen": 3},
             {"colour": "Blue", "cells": [[4, 0], [4, 1]], "locked": 2},
             {"colour": "Red", "cells": [[2, 2], [3, 2]], "keys": 2},
             {"colour": "Yellow", "cells": [[5, 3]], "star": true},
             {"colour": "Orange", "cells": [[0, 3], [1, 3], [0, 4]], "wooden": 2},
             {"colour": "Purple", "cells": [[3, 4]], "bomb": 25},
             {"colour": "Green", "cells": [[4, 5], [5, 5]], "ropes": ["Pink"], "axis": "Horizontal"},
             {"colour": "Pink", "cells": [[1, 6], [2, 6]], "scissors": {"colour": "Pink"}},
             {"colour": "Red", "cells": [[4, 7]], "inner": "Blue"}],
  "gates": [{"colour": "Yellow", "side": "Up", "cell": [2, 0], "span": 2, "star": true},
            {"colour": "Blue", "side": "Right", "cell": [5, 0], "span": 2, "ice": 2},
            {"colour": "Red", "side": "Left", "cell": [0, 5], "span": 2, "shutter": "Closed"},
            {"colour": "Disabled", "side": "Down", "cell": [0, 7], "span": 2},
            {"colour": "Green", "side": "Down", "cell": [3, 7], "span": 2}],
  "barriers": [{"side": "Right", "cell": [5, 4]}],
  "jumper": 4,
  "obstacles": [{"colour": "Purple", "cell": [2, 4]}],
  "oneColourTiles": [{"colour": "Orange", "cell": [3, 6]}]
})";

// There is no SetUp, because the display's size differs between tests; a test body calls Open
// before anything else.
class BoardShowcaseTest : public ::testing::Test {
protected:
    void Open(int width, int height) {
        std::string error;
        // A failure to open is reported with the display's own message. The renderer is installed
        // only once there is a display.
        ASSERT_TRUE(Display::Open({.width = width, .height = height, .headless = true}, error)) << error;
        Renderer::Install();
    }
    // Takes things down in the reverse order of their making: the scene's nodes first, while the
    // renderer and display they were drawn with still exist, then the renderer, then the display.
    void TearDown() override {
        Engine::Reset();
        Renderer::Uninstall();
        Display::Close();
    }

    /// The level on the board, a camera framing it as a level's start does, and the scene's light.
    void Stage(const LevelFile& level, LevelHooks hooks = {}) {
        // The level is copied into a shared pointer for the template, so callers may pass a
        // temporary, as the tests with inline boards do. The hooks default to none, which leaves
        // the level as built, without gameplay attached.
        _level = &SceneManager::Instantiate(LevelTemplate(std::make_shared<LevelFile>(level), std::move(hooks)),
                                            nullptr, "Level");
        Node& lightNode = SceneManager::CreateNode("Light");
        lightNode.SetEuler({58, 28, 0});
        auto& light = lightNode.Add<Light>();
        light.shadowStrength = 0.5f;
        Node& cameraNode = SceneManager::CreateNode("Camera");
        auto& camera = cameraNode.Add<Camera>();
        camera.clearMode = Camera::ClearMode::Backdrop;
        camera.edgePass = true;
        // The component is on its node, with its camera set, before the two LevelLoader events
        // below are raised to frame the board.
        auto& gameplay = cameraNode.Add<GameplayCamera>();
        gameplay.gameplayCamera = &camera;
        // Bounds gives right, left, top and bottom in x, y, z and w. Tiles are 2 apart and centred
        // on the origin, so the right edge equals the number of columns: 8 for the large board.
        const Vec4 bounds = LevelGeometry{level.Columns(), level.Rows()}.Bounds();
        const float right = bounds.x;
        // Below 12 columns the size grows slowly: 8 columns give 8 * 0.6 + 50 = 54.8. From 12 on
        // the steeper line applies, starting at 12 * 1.5 + 50 = 68. The boards written out here
        // are 5 to 8 columns wide and take the first.
        LevelLoader::setLevelCameraOrthographicSize.Invoke(right < 12 ? right * 0.6f + 50 : right * 1.5f + 50);
        LevelLoader::updateBoundEvent.Invoke(bounds.x, bounds.y, bounds.z, bounds.w);
        // One frame of a fixed length, so the scene has been stepped once before the first
        // picture.
        Engine::Step(1 / 60.0);
    }

    // Needs a staged scene and an open display. The name is joined to the folder with a slash, and
    // a later picture of the same name would go to the same path, so each test uses its own.
    void Shoot(const char* name) {
        Renderer::Render();
        Renderer::Render();  // an outline asks its mesh for more data on the first frame
        // With the variable unset nothing is saved, yet both renders have run, so the drawing code
        // is exercised on machines that keep no pictures.
        if (const char* folder = std::getenv("TINTGATE_SHOWCASE_DIR")) {
            std::string error;
            EXPECT_TRUE(Display::SaveScreenshot(std::string(folder) + "/" + name, error)) << error;
        }
    }

    // Set by Stage and owned by the scene, so it must not be used after Engine::Reset.
    Node* _level = nullptr;

    static LevelFile Parse(const char* text) {
        std::vector<std::string> faults;
        auto level = ParseLevelFile(text, "Test", faults);
        // The list is tested before front(), which is undefined on an empty vector.
        EXPECT_TRUE(level) << (faults.empty() ? "" : faults.front());
        return *level;
    }
};

TEST_F(BoardShowcaseTest, LevelFive) {
    Open(540, 960);
    // Level paths are relative, so the roots have to be set before LoadLevelFile. Tests with an
    // inline board load no level file and skip this.
    Assets::SetRoots(Assets::DefaultRoot("tests"));
    // Blocks are named by their place in the file, counted from 0, so Block 2 is the third. A
    // block's outline is built switched off, and enabling it by hand stands in for a player's
    // hold.
    Stage(*LoadLevelFile("Levels/005.json"));
    // The green T is held.
    _level->Find("Blocks/Block 2")->Get<MeshOutline>()->SetEnabled(true);
    Shoot("board-small.png");
}

TEST_F(BoardShowcaseTest, LevelOne) {
    Open(540, 960);
    Assets::SetRoots(Assets::DefaultRoot("tests"));
    Stage(*LoadLevelFile("Levels/001.json"));
    Shoot("board-level1.png");
}

// The large board still draws in few calls and few triangles (shadows included): the tiles and the frame are one
// mesh each, whatever their number.
TEST_F(BoardShowcaseTest, LargeBoard) {
    Open(540, 960);
    Stage(Parse(kLargeBoard));
    Shoot("board-large.png");
    // The board has 81 tiles, 10 blocks and 8 gates. Drawing the tiles one by one, for the picture
    // and again for the shadows, would take 162 calls and break the limit by itself. The figures
    // are read after Shoot because rendering produces them.
    EXPECT_LT(Renderer::Stats().drawCalls, 100);
    EXPECT_LT(Renderer::Stats().triangles, 18000);
}

TEST_F(BoardShowcaseTest, Elements) {
    Open(540, 960);
    // No hooks are passed, so the picture shows the elements as the builder leaves them, before
    // any gameplay has changed them.
    Stage(Parse(kElementsBoard));
    Shoot("board-elements.png");
}

// A glued group of three, two one-colour tiles and arrow blocks (one with a block inside), as a level plays them.
constexpr const char* kPiecesBoard = R"({
  "seconds": 120,
  "floor": ["#####",
            "#####",
            "#####",
            "#####",
            "#####",
            "#####",
            "#####"],
  "blocks": [{"colour": "Red", "cells": [[1, 1], [2, 1]]},
             {"colour": "Blue", "cells": [[1, 2]]},
             {"colour": "Yellow", "cells": [[2, 2], [2, 3]]},
             {"colour": "Green", "cells": [[3, 4], [4, 4]], "axis": "Horizontal"},
             {"colour": "Purple", "cells": [[4, 1], [4, 2]], "axis": "Vertical", "inner": "Pink"},
             {"colour": "Orange", "cells": [[0, 5], [1, 5]]}],
  "gates": [{"colour": "Red", "side": "Up", "cell": [0, 0], "span": 2},
            {"colour": "Blue", "side": "Left", "cell": [0, 2], "span": 2},
            {"colour": "Green", "side": "Right", "cell": [4, 5]},
            {"colour": "Purple", "side": "Down", "cell": [4, 6]},
            {"colour": "Orange", "side": "Down", "cell": [0, 6], "span": 2}],
  "oneColourTiles": [{"colour": "Orange", "cell": [1, 6]}, {"colour": "Green", "cell": [2, 4]}],
  "groups": [[0, 1, 2]]
})";

TEST_F(BoardShowcaseTest, Pieces) {
    Open(540, 960);
    Tween::Install();  // the blocks scale in as a level's start has them
    Stage(Parse(kPiecesBoard), GameplayHooks());
    // Together with the step inside Stage this makes four frames, about 0.07 s after the level was
    // created.
    for (int i = 0; i < 3; ++i) Engine::Step(1 / 60.0);
    Shoot("board-pieces.png");
}

TEST_F(BoardShowcaseTest, LevelFiveNarrow) {
    // 450 by 1000 has a width of 0.45 of its height, against 0.5625 at 540 by 960. The same level
    // is framed on a slimmer screen, where the board's sides are the first to be cut off.
    Open(450, 1000);
    Assets::SetRoots(Assets::DefaultRoot("tests"));
    Stage(*LoadLevelFile("Levels/005.json"));
    Shoot("board-small-450.png");
}

TEST_F(BoardShowcaseTest, LargeBoardNarrow) {
    Open(450, 1000);
    // The widest inline board on the slimmest display, the tightest fit of these tests. The
    // drawing limits are left to the test at the usual size.
    Stage(Parse(kLargeBoard));
    Shoot("board-large-450.png");
}

}  // namespace

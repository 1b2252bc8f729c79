/*
 * Plays the life of gates on one small board and takes a picture at each stage: frozen, bursting,
 * thawed and crushed. SetUp opens the display and installs rendering, physics and tweening, Stage
 * builds the board with its gate gameplay, and the test then drives it by raising events and
 * stepping the engine. Time passes only through Steps, so the counts between actions decide which
 * moment a check or picture catches.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Content/Levels/GateGameplay.h"
#include "Content/Levels/LevelBuilder.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Display.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Camera/GameplayCamera.h"
#include "Scripts/CoreGameplay/Gates/BarricadeTile.h"
#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"

namespace {

// Gates of every kind on a small board: an iced blue gate, a red one to crush, a star gate, a barrier and the
// hopping blocker.
constexpr const char* kGatesBoard = R"({
  "seconds": 60,
  "floor": ["#####",
            "#####",
            "#####",
            "#####",
            "#####",
            "#####"],
  "blocks": [{"colour": "Blue", "cells": [[4, 1], [4, 2]]},
             {"colour": "Yellow", "cells": [[2, 3]], "star": true},
             {"colour": "Green", "cells": [[0, 4], [1, 4]]}],
  "gates": [{"colour": "Red", "side": "Up", "cell": [1, 0], "span": 2},
            {"colour": "Blue", "side": "Right", "cell": [4, 1], "span": 2, "ice": 2},
            {"colour": "Yellow", "side": "Down", "cell": [2, 5], "star": true},
            {"colour": "Green", "side": "Left", "cell": [0, 3], "span": 2}],
  "barriers": [{"side": "Down", "cell": [0, 5]}],
  "jumper": 3
})";

class GateShowcaseTest : public ::testing::Test {
protected:
    // Physics and tweening are installed as well as the renderer, and before Stage, so that they
    // are there when the gate gameplay is attached and stepped.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Display::Open({.width = 540, .height = 960, .headless = true}, error)) << error;
        Renderer::Install();
        Physics::Install();
        Tween::Install();
    }
    void TearDown() override {
        Engine::Reset();
        Renderer::Uninstall();
        Display::Close();
    }

    Node& Stage() {
        std::vector<std::string> faults;
        auto level = std::make_shared<LevelFile>(*ParseLevelFile(kGatesBoard, "Gates", faults));
        // Only the gate and level hooks are set. The blocks get no gameplay, so the test raises
        // blockCompletedEvent itself where a finished block would.
        LevelHooks hooks;
        hooks.gate = AttachGateGameplay;
        hooks.level = AttachBoardElementGameplay;
        Node& root = SceneManager::Instantiate(LevelTemplate(level, hooks), nullptr, "Level");
        Node& lightNode = SceneManager::CreateNode("Light");
        lightNode.SetEuler({58, 28, 0});
        lightNode.Add<Light>().shadowStrength = 0.5f;
        Node& cameraNode = SceneManager::CreateNode("Camera");
        auto& camera = cameraNode.Add<Camera>();
        camera.clearMode = Camera::ClearMode::Backdrop;
        camera.edgePass = true;
        cameraNode.Add<GameplayCamera>().gameplayCamera = &camera;
        const Vec4 bounds = LevelGeometry{level->Columns(), level->Rows()}.Bounds();
        // The board has 5 columns and its right edge is at 5, so the size is 5 * 0.6 + 50 = 53.
        LevelLoader::setLevelCameraOrthographicSize.Invoke(bounds.x * 0.6f + 50);
        LevelLoader::updateBoundEvent.Invoke(bounds.x, bounds.y, bounds.z, bounds.w);
        Steps(60);  // the gates settle, and the ice's count lies flat
        return root;
    }
    // Steps have a fixed length whatever the machine's speed: 60 are one second of game time.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(1 / 60.0);
    }
    static void Shoot(const char* name) {
        Renderer::Render();
        Renderer::Render();
        if (const char* folder = std::getenv("TINTGATE_SHOWCASE_DIR")) {
            std::string error;
            EXPECT_TRUE(Display::SaveScreenshot(std::string(folder) + "/" + name, error)) << error;
        }
    }
};

// The iced gate before a break, as its ice bursts, once it has thawed; then a crush at the red gate.
TEST_F(GateShowcaseTest, IceAndCrush) {
    Node& level = Stage();
    // Gates are named by their place in the board's list, counted from 0: Gate 1 is the blue one
    // with an ice count of 2, and Gate 0 below is the red one.
    BaseBarricade& ice = *level.Find("Gates/Gate 1")->Get<BaseBarricade>();
    Shoot("gates-ice.png");
    BaseBlock::blockCompletedEvent.Invoke();
    Steps(6);
    // Checked 0.1 s after the first completed block, while the burst's particles are still alive.
    EXPECT_GT(ice.breakIceFX->ParticleCount(), 0);
    Shoot("gates-ice-break.png");
    Steps(60);
    BaseBlock::blockCompletedEvent.Invoke();
    Steps(8);
    // The count of 2 has been used up by the second event, so the gate must be free 8 steps later.
    EXPECT_FALSE(ice.isFrozen);
    Shoot("gates-ice-thawed.png");
    Steps(90);
    // The red gate spans two cells and so has two tiles. Both are started in the same frame, to go
    // down together.
    for (const char* path : {"Gates/Gate 0/GateTile 0", "Gates/Gate 0/GateTile 1"}) {
        auto& tile = *level.Find(path)->Get<BarricadeTile>();
        tile.MoveDownToCrush();
        tile.PlayDisintegrationFx();
    }
    // A quarter of a second, to catch the crush under way.
    Steps(15);
    Shoot("gates-crush.png");
}

}  // namespace

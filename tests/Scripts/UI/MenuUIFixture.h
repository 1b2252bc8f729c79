#pragma once

// A headless interface with the game's assets, a player's data folder, real pointer input and sounds, for the
// widget and menu tests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Kit/Sounds/SoundsController.h"
#include "Platform/Audio/Audio.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Assets.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Display.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Device.h"
#include "Platform/TempFolder.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/InputBridge.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace menu_test {

inline constexpr double kFrame = 1.0 / 60;

class MenuUIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoots(Assets::DefaultRoot("/proc/self/exe"));
        Assets::SetDataFolder(data.Path());
        std::string error;
        ASSERT_TRUE(Display::Open({.width = 540, .height = 960, .headless = true}, error)) << error;
        Device::SetScreen(540, 960);
        Renderer::Install();
        Renderer::AddOverlay("interface", UI::Draw);
        Input::Install();
        UI::Install();
        ConnectInputToInterface();
        Tween::Install();
        Audio::Install();
        SceneManager::Register("Main", [](Scene&) {});
        SceneManager::Load("Main");
        Engine::Step(kFrame);
        Node& root = SceneManager::CreateNode("Canvas");
        root.Add<UIRect>();
        canvas = &root.Add<Canvas>();
        root.Add<CanvasScaler>();
        Engine::Step(kFrame);
    }
    void TearDown() override {
        Engine::Reset();
        Display::Close();
    }

    static void Run(double seconds) {
        for (int frame = 0; frame < int(seconds / kFrame + 0.5); ++frame) Engine::Step(kFrame);
    }
    // One pointer event and one frame, in window pixels from the top left, as the app and playtest feed them.
    static void Down(Vec2 pixel) { Feed(InputEvent::Down(pixel.x, pixel.y)); }
    static void Move(Vec2 pixel) { Feed(InputEvent::Move(pixel.x, pixel.y)); }
    static void Up() { Feed(InputEvent::Up()); }
    static void Feed(InputEvent event) {
        Input::Feed(std::move(event));
        Engine::Step(kFrame);
    }
    static void Tap(const UIRect& rect) {
        Down(rect.ScreenRect().Center());
        Up();
    }

    /// The coins in the save file, as a fresh read finds them.
    static float SavedCoins() {
        UserResourcesObserver reader;
        reader.Load();
        return reader.UserResources().CoinQuantity();
    }

    /// Writes a picture of the frame into TINTGATE_SHOWCASE_DIR, when it is set.
    static void Shot(const std::string& name) {
        Renderer::Render();
        Renderer::Render();
        if (const char* folder = std::getenv("TINTGATE_SHOWCASE_DIR")) {
            std::string error;
            EXPECT_TRUE(Display::SaveScreenshot(std::string(folder) + "/" + name, error)) << error;
        }
    }

    TempFolder data;
    Canvas* canvas = nullptr;
};

}  // namespace menu_test

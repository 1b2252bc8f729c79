#include <gtest/gtest.h>

#include "App/Scenes.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/Sounds/SoundsController.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Core/Assets.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Display.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Engine.h"
#include "Platform/TempFolder.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {

class ProbeRefs : public BaseUIViewRefs {};

// The smallest view: it only records that it was shown.
class ProbeView : public BaseUIViewController<ProbeRefs> {
public:
    int shows = 0;
    void Show(const std::any& model) override {
        BaseUIViewController<ProbeRefs>::Show(model);
        ++shows;
    }

protected:
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override {}
};

// The menu scene as the game starts it: the kit loads its configuration, the views answer the hub, and the run's
// services are there.
class MenuSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoots(Assets::DefaultRoot("/proc/self/exe"));
        Assets::SetDataFolder(data.Path());
        std::string error;
        ASSERT_TRUE(Display::Open({.width = 540, .height = 960, .headless = true}, error)) << error;
        Renderer::Install();
        Input::Install();
        UI::Install();
        Tween::Install();
        Catalogue::Register("Shop", [](Node& root) {
            UIRect::Create(root, "Panel");
            root.Add<ProbeRefs>();
            root.Add<ProbeView>();
        });
        RegisterScenes();
        SceneManager::Load(std::string(GameConstants::MENU_SCENE));
        for (int i = 0; i < 3; ++i) Engine::Step(1 / 60.0);
    }
    void TearDown() override {
        Engine::Reset();
        Display::Close();
    }
    TempFolder data;
};

TEST_F(MenuSceneTest, LoadsItsConfigurationAndOpensViewsById) {
    ASSERT_NE(Configs::GameConfigs, nullptr);
    EXPECT_EQ(Configs::GameConfigs->InitialLives, 5);
    EXPECT_GT(Configs::GameConfigs->coinsOnLevelComplete, 0);
    EXPECT_NE(SoundsController::Instance(), nullptr);

    // A new player starts on the first level at once, so the level's HUD may already be open below.
    const int below = EventManager::DoFireGetTopViewEvent();
    EventManager::DoFireShowViewEvent({Views::Shop});
    EXPECT_TRUE(EventManager::DoFireGetViewActiveStatusEvent(Views::Shop));
    EXPECT_EQ(EventManager::DoFireGetTopViewEvent(), int(Views::Shop));
    EventManager::DoFireHideViewEvent(Views::Shop);
    EXPECT_FALSE(EventManager::DoFireGetViewActiveStatusEvent(Views::Shop));
    EXPECT_EQ(EventManager::DoFireGetTopViewEvent(), below);
}

TEST_F(MenuSceneTest, ThePlayersCoinsSurviveARestart) {
    auto& resources = UserResourcesObserver::Shared();
    const float before = resources.UserResources().coinQuantity;
    resources.ChangeCoin(125);
    Engine::Quit();
    // A new run reads the file afresh.
    UserResourcesObserver fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_FLOAT_EQ(fresh.UserResources().coinQuantity, before + 125);
}

}  // namespace

/*
 * Drives BaseGameController through the engine loop and checks where a start leads. Each parameter
 * row sets the saved level and the remote configuration first, then builds a menu scene and steps
 * the engine. The test then looks at the time settings, the open view, the loaded scene and the
 * number of polling requests. A separate test loads the level scene and reloads it, counting
 * builds. Scenes live in global engine state, which is reset after each run.
 */
#include <gtest/gtest.h>

#include "Kit/Events/ViewEvents.h"
#include "Kit/Loading/BaseGameController.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/UIView/UIViewController.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/UI/Canvas.h"
#include "Scripts/Utility/DataUtility.h"

namespace {

class MenuRefs : public BaseUIViewRefs {};

// A minimal view that plays the menu: its overrides do nothing, so opening it needs no buttons or
// texts.
class MenuView : public BaseUIViewController<MenuRefs> {
protected:
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void InitializeTexts() override {}
    void InitializeButtons() override {}
};

struct Start {
    const char* what;
    int level, menuStartLevel;
    bool requireInternet;
    bool menuOpen, levelLoaded, polling;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's description instead of
// its raw bytes.
void PrintTo(const Start& start, std::ostream* out) { *out << start.what; }

class BaseGameControllerTest : public ::testing::TestWithParam<Start> {
protected:
    void TearDown() override { Engine::Reset(); }
};

}  // namespace

// The menu scene's start: normal time at 60 frames a second, the first-time mark, then the game menu for a player
// who has reached the menu start level, or straight into the level scene for one who has not; and connectivity
// polling only when the remote configuration asks for the internet.
TEST_P(BaseGameControllerTest, StartsTheMenuOrALevel) {
    const Start& start = GetParam();
    Catalogue::Register("GameMenu", [](Node& root) { root.Add<MenuView>(); });
    SceneManager::Register("Game", [](Scene&) {});
    DataUtility::Save(GameConstants::CURRENT_LEVEL, start.level);
    RemoteConfig::menuStartLevel = start.menuStartLevel;
    RemoteConfig::requireInternetAvailability = start.requireInternet;
    int pollStarts = 0;
    Handler<void()> countStarts("count", [&] { ++pollStarts; });
    EventManager::OnStartConnectionUpdate += countStarts;
    // Both start away from the expected values, so the checks for 1 and 60 pass only if the start
    // sets them.
    Time::SetScale(0.25f);
    Time::SetTargetFrameRate(30);

    UIViewController* controller = nullptr;
    SceneManager::Instantiate(
        [&controller](Node& root) {
            root.Add<Canvas>();
            Node& container = UIRect::Create(root, "Views").node();
            auto& refs = root.Add<UIViewRefs>();
            refs.ViewContainer = container;
            controller = &root.Add<UIViewController>();
            root.Add<BaseGameController>().UIViewController = controller;
        },
        nullptr, "Menu");
    Engine::Step(1.0 / 60);
    Engine::Step(1.0 / 60);

    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(Preferences::GetInt(BaseGameController::FirstTimeStringKey), 7);
    EXPECT_NE(controller->BoundView(Views::GameMenu), nullptr) << "the menu is made either way";
    EXPECT_EQ(EventManager::DoFireGetViewActiveStatusEvent(Views::GameMenu), start.menuOpen) << start.what;
    EXPECT_EQ(SceneManager::ByName("Game") != nullptr, start.levelLoaded) << start.what;
    EXPECT_EQ(pollStarts, start.polling ? 1 : 0) << start.what;
    // The event outlives this test and the handler refers to the local pollStarts, so it must come
    // off before returning.
    EventManager::OnStartConnectionUpdate -= countStarts;
}

// The level is compared with the menu start level inclusively: 3 against 5 goes to the level, 5
// against 5 opens the menu.
INSTANTIATE_TEST_SUITE_P(Players, BaseGameControllerTest,
                         ::testing::Values(Start{"below the menu level", 3, 5, true, false, true, true},
                                           Start{"at the menu level", 5, 5, true, true, false, true},
                                           Start{"offline play allowed", 7, 5, false, true, false, false}));

// Reloading the level scene unloads it and loads it afresh, each to its end.
TEST(BaseGameControllerReloadTest, ReloadBuildsTheLevelSceneAgain) {
    int builds = 0;
    SceneManager::Register("Game", [&builds](Scene&) { ++builds; });
    // With a start level of 0, a saved level of 0 or more leads to the menu, so the start itself
    // does not load the level scene and spoil the count.
    RemoteConfig::menuStartLevel = 0;
    RemoteConfig::requireInternetAvailability = false;
    Node& menu = SceneManager::Instantiate([](Node& root) { root.Add<BaseGameController>(); }, nullptr, "Menu");
    auto& game = *menu.Get<BaseGameController>();
    game.LoadGameScene();
    Engine::Step(1.0 / 60);
    ASSERT_EQ(builds, 1);
    game.ReloadGameScene();
    for (int frame = 0; frame < 5; ++frame) Engine::Step(1.0 / 60);
    EXPECT_EQ(builds, 2);
    EXPECT_NE(SceneManager::ByName("Game"), nullptr);
    EXPECT_EQ(SceneManager::Count(), 1) << "one level scene, not two";
    // This test has no fixture to reset the engine for it.
    Engine::Reset();
}

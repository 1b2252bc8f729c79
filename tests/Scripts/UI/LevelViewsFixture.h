/*
 * Builds a menu scene through a registered builder, loads an empty level scene beside it and then
 * records what the views announce. A test sets the level with OnLevel, opens the popup with Win,
 * lets time pass with Run, and reads the outcome from IsOpen, View and Coins. Levels asked for and
 * assets earned gather in wentTo and earned, in the order their events fire.
 */
#pragma once

// The menu scene's view controller with the HUD and the level-complete popup registered, over a level scene of its
// own and the advert facade's stand-ins, for the tests of the views a level shows.

#include <fmt/core.h>

#include <string>
#include <vector>

#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Configurations/PelmoraConfig.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/UIView/UIViewController.h"
#include "Kit/UIView/UIViewRefs.h"
#include "Monetization/Ads/AdsFixture.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/GameState/GameStates.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/GameplayHud/GameplayHudLayout.h"
#include "Scripts/UI/LevelComplete/LevelCompleteLayout.h"

namespace level_views_test {

using namespace ads_test;

class LevelViewsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        UI::SetScreenSize(540, 960);
        UI::Install();
        config.coinsOnLevelComplete = 40;
        // Both configs point at members of the fixture, so they last as long as the test that uses
        // them.
        Configs::GameConfigs = &config;
        Configs::plmConfig = &difficulty;
        RegisterGameplayHudView();
        RegisterLevelCompleteView();
        SceneManager::Register(std::string(GameConstants::MENU_SCENE), [this](Scene& scene) { BuildViews(scene); });
        SceneManager::Register(std::string(GameConstants::GAME_SCENE), [](Scene&) {});
        SceneManager::Load(std::string(GameConstants::MENU_SCENE));
        // Additive, so the menu scene and the view controller in it stay while the level scene
        // comes in.
        SceneManager::Load(std::string(GameConstants::GAME_SCENE), LoadMode::Additive);
        Run(kFrame);
        // The recorders join after the first frame, so wentTo and earned start empty of anything
        // set-up itself causes.
        EventManager::OnGoLevelEvent += {&listener, "go", [this](int level) { wentTo.push_back(level); }};
        // An earning is kept as one line of amount, source and item, the asset type left out: 40
        // coins from Level_Success under Free become "40 Level_Success Free". A test can then
        // compare the whole list at once.
        EventManager::OnAssetEarn +=
            {&listener, "earn", [this](GameEnum::AssetType, int amount, std::string source, std::string item) {
                 earned.push_back(fmt::format("{} {} {}", amount, source, item));
             }};
    }

    /// The level the player is on, as the level loader leaves it: saved and shared.
    static void OnLevel(int level) {
        SharedAssets::CurrentLevel().value = level;
        SharedAssets::CurrentLevel().Save();
    }
    /// The win as the win state announces it: the popup first, then the event.
    static void Win() {
        EventManager::DoFireShowViewEvent({Views::LevelComplete});
        GameStateWin::winLevelEvent.Invoke();
    }
    static bool IsOpen(Views id) { return EventManager::DoFireGetViewActiveStatusEvent(id); }
    // A new reader loads the saved resources at each call, so coins still pending do not show
    // until they are paid and saved.
    static float Coins() {
        UserResourcesObserver reader;
        reader.Load();
        return reader.UserResources().CoinQuantity();
    }
    // The view must already be bound under this id and be a V, since the result of the cast is
    // dereferenced directly.
    template <class V>
    V& View(Views id) const {
        return *dynamic_cast<V*>(controller->BoundView(id));
    }

    Tracked listener;
    GameConfig config;
    PelmoraConfig difficulty;
    // Null until BuildViews runs for the menu scene.
    UIViewController* controller = nullptr;
    std::vector<int> wentTo;
    std::vector<std::string> earned;

private:
    // The container is stretched and entered in UIViewRefs before the controller is added to the
    // same node, so the controller has a place for its views from the start.
    void BuildViews(Scene& scene) {
        Node& canvas = scene.Create("Canvas");
        canvas.Add<UIRect>();
        canvas.Add<Canvas>();
        canvas.Add<CanvasScaler>();
        UIRect& container = UIRect::Create(canvas, "Views");
        container.Stretch();
        Node& node = canvas.AddChild("UIViewController");
        node.Add<UIViewRefs>().ViewContainer = container.node();
        controller = &node.Add<UIViewController>();
        controller->Show({});
    }
};

}  // namespace level_views_test

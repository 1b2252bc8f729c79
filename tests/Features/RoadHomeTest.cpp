// The road from a level back to the menu: the level scene goes after 0.1 s, and only then do the views reset, the
// menu show and the currency bar return; a second call on the way changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/Navigation/RoadHome.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Data/GamePersistentVariable.h"

TEST(RoadHomeTest, TheLevelGoesFirstThenTheMenuShowsOnce) {
    const std::string menu(GameConstants::MENU_SCENE), game(GameConstants::GAME_SCENE);
    SceneManager::Register(menu, [](Scene&) {});
    SceneManager::Register(game, [](Scene&) {});
    SceneManager::Load(menu);
    SceneManager::Load(game, LoadMode::Additive);
    Engine::Step(1 / 60.0);
    SceneManager::SetActive(*SceneManager::ByName(game));
    GamePersistentVariable::isPendingReplay = true;

    std::vector<std::string> heard;
    EventManager::OnHideAllViews += {"log", [&] { heard.push_back("hide all"); }};
    EventManager::OnShowView +=
        {"log", [&](const UIViewDataModel& model) { heard.push_back("show " + std::string(EnumName(model.ViewId))); }};
    EventManager::OnShowAllCurrencies += {"log", [&] { heard.push_back("currencies"); }};

    RoadHome::ReturnToMenu();
    RoadHome::ReturnToMenu();
    EXPECT_EQ(SceneManager::Active()->Name(), menu);
    EXPECT_TRUE(RoadHome::IsUnderWay());
    for (int i = 0; i < 4; ++i) Engine::Step(1 / 60.0);
    EXPECT_NE(SceneManager::ByName(game), nullptr) << "the level stays for 0.1 s";
    EXPECT_TRUE(heard.empty());
    for (int i = 0; i < 8; ++i) Engine::Step(1 / 60.0);
    EXPECT_EQ(SceneManager::ByName(game), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"hide all", "show GameMenu", "currencies"}));
    EXPECT_FALSE(GamePersistentVariable::isPendingReplay);
    EXPECT_FALSE(RoadHome::IsUnderWay());
    Engine::Reset();
}

/*
 * Runs each test on a freshly loaded level scene with no real input or player data behind it.
 * SetUp points assets and data at a temporary folder, starts the interface services and loads the
 * level by name, which calls Build for the canvas, the dim, the popups and the director. A test
 * then moves time on with Run, touches with Tap, and checks the outcome through Popup, Coins,
 * IsLoaded and Reports. The lives record is a static shared with the game code, so SetUp fills it
 * before the scene loads and TearDown empties it.
 */
#pragma once

// The older level popups and the booster offer in a level scene of their own, under the shared dim, with the
// director that joins them to the level, over a data folder of the test's own. The level is not built: tests raise
// what the level would.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Features/Lives/LivesData.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/JournalLines.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/AnalyticsJournal.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/TempFolder.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputBridge.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/UIRect.h"
#include "Platform/UITestSupport.h"
#include "Scripts/CoreGameplay/Booster/BuyBoosterPopup.h"
#include "Scripts/CoreGameplay/Booster/BuyBoosterPopupLayout.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/Route/GamePopupInitializer.h"
#include "Scripts/UI/Route/PopupFadeBackground.h"
#include "Scripts/UI/Route/Popups/LevelPopupsLayout.h"
#include "Scripts/UI/Route/RouteLevelDirector.h"

namespace route_level_test {

// The fixed step of Run, which turns seconds into whole frames: kSettle's 0.5 s is 30 of them.
inline constexpr double kFrame = 1.0 / 60;
inline constexpr const char* kLevelScene = "Level";
inline constexpr const char* kMenuScene = "Menu";
/// Long enough for any popup's transition to end.
inline constexpr double kSettle = 0.5;

class RouteLevelTest : public ::testing::Test {
protected:
    using Json = nlohmann::ordered_json;

    // The order matters: the data folder is set and created before Preferences::Load, and both
    // scenes are registered before one is loaded by name.
    void SetUp() override {
        Log::SetQuiet(true);
        Assets::SetRoots(Assets::DefaultRoot(""), folder.Path() / "assets");
        Assets::SetDataFolder(folder.Path() / "data");
        std::filesystem::create_directories(folder.Path() / "data");
        Preferences::Load();
        Tween::Install();
        UI::SetScreenSize(540, 960);
        Input::Install();
        UI::Install();
        ConnectInputToInterface();
        SetLives(5);
        SceneManager::Register(kLevelScene, [this](Scene& scene) { Build(scene); });
        // An empty scene under the name the level popups are given, so a change to the menu can be
        // seen with IsLoaded without building a menu.
        SceneManager::Register(kMenuScene, [](Scene&) {});
        SceneManager::Load(kLevelScene);
        Run(kFrame);
    }
    void TearDown() override {
        // The record is static and would otherwise carry this test's lives into the next one.
        GamePersistentVariable::livesData.reset();
        Engine::Reset();
    }

    static void Run(double seconds) {
        // Rounds to the nearest frame, so a quotient such as 29.999 does not lose one; less than
        // half a frame runs nothing.
        for (int frames = int(std::lround(seconds / kFrame)); frames > 0; --frames) Engine::Step(kFrame);
    }
    /// A finger's tap at the button's centre, as the app feeds it: down for a frame, then up for a frame.
    static void Tap(const Handle<Button>& button) {
        // A fatal assertion leaves only this function: the test itself goes on after a missing
        // button.
        ASSERT_TRUE(button) << "the button is there";
        // The centre is taken from the rectangle as laid out now, not as it stood before the
        // test's latest changes.
        UI::RebuildLayout();
        Tap(ui_test::CentreOf(*button->node().Get<UIRect>()));
    }
    static void Tap(Vec2 pixel) {
        Input::Feed(InputEvent::Down(pixel.x, pixel.y));
        Run(kFrame);
        Input::Feed(InputEvent::Up());
        Run(kFrame);
    }
    static void SetLives(int lives) {
        // Puts a new record in place instead of changing the old one, so code that kept the
        // earlier pointer still sees the earlier count.
        GamePersistentVariable::livesData = std::make_shared<LivesData>(lives, Time::Wall());
    }
    static void SetCoins(float coins) {
        auto& resources = UserResourcesObserver::Shared();
        // Loaded first, so that the save changes the coins and writes the other resources back as
        // they were stored.
        resources.Load();
        resources.userResources.coinQuantity = coins;
        resources.Save();
    }
    static float Coins() {
        // A reader of its own sees what was saved, not what the shared observer holds in memory.
        UserResourcesObserver reader;
        reader.Load();
        return reader.UserResources().CoinQuantity();
    }
    static bool IsLoaded(const char* scene) { return SceneManager::ByName(scene) != nullptr; }

    template <class T>
    static T& Popup() {
        // The level must still be loaded. Roots are searched in order and the first match wins.
        T* found = nullptr;
        for (const auto& root : SceneManager::ByName(kLevelScene)->Roots())
            if (!found) found = root->GetInChildren<T>(true);
        EXPECT_TRUE(found) << "the popup is in the scene";
        return *found;
    }

    /// The partner's reports written since the last call, as "event level reason" ("level_lose 3 Replay").
    std::vector<std::string> Reports() {
        std::vector<std::string> lines;
        for (const Json& json : JournalLinesSince<Json>(folder.Path() / "data" / AnalyticsJournal::kFile, _read)) {
            if (json["service"] != "firebase") continue;
            const auto& parameters = json["parameters"];
            // An event without a level keeps the blank after its name, so an expected text must
            // have it too.
            std::string text = json["event"].get<std::string>() + " " + parameters.value("level", "");
            if (parameters.contains("reason")) text += " " + parameters["reason"].get<std::string>();
            lines.push_back(text);
        }
        return lines;
    }

    TempFolder folder;
    Tracked listener;

private:
    static void Build(Scene& scene) {
        Node& canvas = scene.Create("RouteCanvas");
        canvas.Add<UIRect>();
        canvas.Add<Canvas>();
        canvas.Add<CanvasScaler>();
        UIRect& holder = UIRect::Create(canvas, "Popups");
        holder.Stretch();
        UIRect& dim = UIRect::Create(holder.node(), "FadeBackground");
        dim.Stretch();
        Image& shade = dim.node().Add<Image>();
        dim.node().Add<PopupFadeBackground>().fadeBackground = &shade;
        holder.node().Add<GamePopupInitializer>();
        BuildLevelPopups(holder.node(), kMenuScene);
        BuildBuyBoosterPopup(holder.node());
        // Added last, when the popups it joins to the level already exist.
        scene.Create("RouteLevelDirector").Add<RouteLevelDirector>();
    }

    // The place in the journal that Reports has reached; 0 makes the first call start at the
    // beginning.
    int _read = 0;
};

}  // namespace route_level_test

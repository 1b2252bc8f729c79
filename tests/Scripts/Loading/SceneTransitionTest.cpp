// The level-change cover and the run's measures: what the menu scene's initialiser publishes, and when the cover
// fades and says so.

#include <gtest/gtest.h>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/LevelEvents.h"
#include "Platform/Core/Assets.h"
#include "Platform/Render/MeshBuilder.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/AnalyticsServices.h"
#include "Platform/Services/Device.h"
#include "Platform/TempFolder.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/Data/Vector2Variable.h"
#include "Scripts/Loading/GameVariableInitializer.h"
#include "Scripts/Loading/SceneTransition.h"
#include "Scripts/Loading/SplashController.h"
#include "Scripts/Utility/DataUtility.h"

namespace {

constexpr double kFrame = 1 / 60.0;

void Step(double seconds) {
    // The small margin absorbs rounding: 0.3 s is 18 frames, but 18 added sixtieths may sum to
    // just under 0.3 and would otherwise run a 19th. A time that is no whole number of frames is
    // rounded up.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Step(kFrame);
}

// Puts a SceneTransition and its cover into a scene whose name the test picks, because the name
// decides whether the end of the fade is announced.
class SceneTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetDataFolder(data.Path());
        Tween::Install();
        EventManager::OnLoadTransitionComplete += {"count", [this] { ++completions; }};
    }
    // Runs before the fixture's members are destroyed, so the data folder, the counter and `this`
    // in the listener still exist during the reset.
    void TearDown() override { Engine::Reset(); }

    void LoadScene(const std::string& name) {
        SceneManager::Register(name, [this](Scene& scene) {
            Node& node = scene.Create("Transition");
            UIRect& cover = UIRect::Create(node, "Cover");
            group = &cover.node().Add<CanvasGroup>();
            // Starts hidden, so a cover seen active later was switched on by the transition.
            cover.node().SetActive(false);
            auto& transition = node.Add<SceneTransition>();
            transition.canvasGroup = group;
            // Delay and fade add up to 0.5 s. The checks after an event fall at 0.15 s (still
            // opaque), 0.35 s (halfway through the fade) and 0.65 s (finished); changing either
            // time means moving those steps.
            transition.blackScreenStartDelay = 0.2f;
            transition.fadeOutDuration = 0.3f;
        });
        SceneManager::Load(name);
        Engine::Step(kFrame);
    }

    TempFolder data;
    // Owned by the scene's node and set when the scene is built, so it is valid only after
    // LoadScene and while that scene is loaded.
    CanvasGroup* group = nullptr;
    int completions = 0;
};

}  // namespace

TEST_F(SceneTransitionTest, EveryPlacedLevelLiftsTheCoverButTheWakeUpDoesNot) {
    LoadScene("Game");
    // The fallback is true, so a false can only come from the file: bringing up the scene has
    // already saved the flag.
    EXPECT_FALSE(DataUtility::Load<bool>(GameConstants::IS_FIRST_TIME_OPEN_APP, true));
    // Twice the length of a whole fade, so one started by the wake-up would have ended and been
    // counted by now.
    Step(1);
    EXPECT_FALSE(group->node().ActiveSelf());
    EXPECT_EQ(completions, 0);
    // The second round shows that the cover can be used again: its alpha must return to 1 after
    // the first fade has run it down. The count then matches the level, one announcement for each
    // event.
    for (int level = 1; level <= 2; ++level) {
        LevelLoader::showSceneTransitionEvent.Invoke();
        Step(0.15);
        EXPECT_TRUE(group->node().ActiveSelf());
        EXPECT_FLOAT_EQ(group->alpha, 1);  // opaque until the start delay has passed
        Step(0.2);
        EXPECT_GT(group->alpha, 0);
        EXPECT_LT(group->alpha, 1);
        Step(0.3);
        EXPECT_FALSE(group->node().ActiveSelf());
        EXPECT_EQ(completions, level);
    }
}

TEST_F(SceneTransitionTest, WhileTheLoadingSceneLeadsTheFadeAnnouncesNothing) {
    LoadScene("Loading");
    LevelLoader::showSceneTransitionEvent.Invoke();
    Step(1);
    EXPECT_FALSE(group->node().ActiveSelf());
    // The cover fades as it does in "Game"; only the announcement is held back.
    EXPECT_EQ(completions, 0);
}

TEST(GameVariableInitializerTest, MeasuresTheGridFromATileAndLoadsTheRecords) {
    TempFolder data;
    Assets::SetDataFolder(data.Path());
    IntVariable level;
    level.saveKey = "Current Level";
    level.value = 7;
    level.Save();
    // Cleared in memory after saving, so the 7 expected below must have been loaded from the file
    // by the initialiser.
    level.value = 0;
    Vector2Variable size, afterScaler, scale;
    UserResourcesObserver resources;
    int fetched = 0;
    GameVariableInitializer::currentLevelFetchedEvent += {"count", [&] { ++fetched; }};
    SceneManager::Register("Menu", [&](Scene& scene) {
        Node& canvas = scene.Create("Canvas");
        UIRect& rect = canvas.Add<UIRect>();
        rect.SetSizeDelta({1125, 2000});
        auto& initializer = canvas.Add<GameVariableInitializer>();
        // The component is given pointers to this test's locals, which therefore have to outlive
        // the scene; the reset at the end runs while they still exist.
        initializer.canvas = &rect;
        initializer.canvasSize = &size;
        initializer.canvasSizeAfterCanvasScaler = &afterScaler;
        initializer.canvasScale = &scale;
        initializer.currentLevel = &level;
        initializer.userResourcesObserver = &resources;
        initializer.tilePrefab = [](Node& tile) {
            tile.Add<MeshFilter>(MeshBuilder::Cube(1));
            tile.Add<MeshRenderer>();
            // A unit cube scaled to 2 by 0.2 by 2: the expected tile size of 2 is its width, and
            // measuring the height by mistake would give 0.2.
            tile.SetLocalScale({2, 0.2f, 2});
        };
    });
    SceneManager::Load("Menu");
    Engine::Step(kFrame);
    EXPECT_FLOAT_EQ(GamePersistentVariable::tileSize, 2);
    // Tiles stand slightly further apart than their size, 2.04 for 2. With a single size tested, a
    // fixed gap of 0.04 and a factor of 1.02 would both pass.
    EXPECT_FLOAT_EQ(GamePersistentVariable::tileDistance, 2.04f);
    EXPECT_EQ(GamePersistentVariable::canvasSize, Vec2(1125, 2000));
    EXPECT_EQ(size.Value(), Vec2(1125, 2000));
    EXPECT_EQ(level.Value(), 7);
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(SceneManager::ByName("Menu")->Roots().front()->ChildCount(), 0);  // the measured tile is gone again
    Engine::Reset();
}

// The advert test build's start-up: the bar fills for 5 s, then, online and with the analytics started, the player
// is reported on level 1 and the advert test scene takes the place of the others; offline it stays.
TEST(SplashControllerTest, OpensTheAdvertTestSceneOnceTheBarIsFullAndTheAnalyticsStarted) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        TempFolder data;
        Assets::SetDataFolder(data.Path());
        Tween::Install();
        Device::SetOnline(online);
        // Done in both passes, so the connection is the only thing that differs between them.
        ByteBrewService::Initialize();
        SceneManager::Register(SplashController::kAdsTestScene, [](Scene&) {});
        SceneManager::Register("Splash", [](Scene& scene) { scene.Create("Splash").Add<SplashController>(); });
        SceneManager::Load("Splash");
        // Still closed at 5.4 s, after the bar has filled, and open by 5.7 s: the change of scene
        // must fall between these two checks.
        Step(5.4);
        EXPECT_EQ(SceneManager::ByName(SplashController::kAdsTestScene), nullptr);
        Step(0.3);
        EXPECT_EQ(SceneManager::ByName(SplashController::kAdsTestScene) != nullptr, online);
        // Online the splash scene must be gone, offline it must still be there, so comparing with
        // `online` covers both passes.
        EXPECT_EQ(SceneManager::ByName("Splash") == nullptr, online);
        // Clears the scenes before the next pass registers and loads them again under the same
        // names.
        Engine::Reset();
    }
}

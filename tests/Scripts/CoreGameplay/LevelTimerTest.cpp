#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Content/Levels/LevelBuilder.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/TempFolder.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Slider.h"
#include "Platform/UITestSupport.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/Camera/GameplayCamera.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/CoreGameplay/Level/LevelTime.h"
#include "Scripts/CoreGameplay/Timer/LevelTimeCounter.h"
#include "Scripts/CoreGameplay/Timer/LevelTimerLayout.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/LoadoutPrefs.h"

namespace {

constexpr double kFrame = 1 / 60.0;

/// What the timer told the rest of the game, and when.
struct Heard {
    std::vector<FailState> losses;
    std::vector<double> lossTimes;
    std::vector<int> beepsAt;  // the seconds shown when each beep came
    int warnings = 0;
    std::vector<double> unfreezeTimes;
};

/// A level scene with the timer's layout on a canvas and a level object whose time limit answers the timer.
class LevelTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Assets::SetDataFolder(folder.Path());
        Assets::SetRoots(Assets::DefaultRoot(""));
        UI::SetScreenSize(540, 960);
        UI::Install();
        Tween::Install();
        Configs::GameConfigs = &config;
        GamePersistentVariable::isLevelDirty = false;
        SceneManager::Register("Game", [](Scene&) {});
        SceneManager::Load("Game");
        Step(1);
        level = &SceneManager::CreateNode("Level 7").Add<LevelTime>();
        Node& canvas = ui_test::MakeCanvas().node();
        UIRect& area = UIRect::Create(canvas, "Area");
        area.Stretch();
        timer = &BuildLevelTimerLayout(area.node());
        Listen();
    }
    void TearDown() override { Engine::Reset(); }

    void Listen() {
        LevelTimeCounter::loseLevelEvent += {"test", [this](FailState state) {
                                                 heard.losses.push_back(state);
                                                 heard.lossTimes.push_back(now);
                                             }};
        LevelTimeCounter::unfreezeTimeEvent += {"test", [this] { heard.unfreezeTimes.push_back(now); }};
        EventManager::onTimerRedBeep += {"test", [this] { heard.beepsAt.push_back(timer->remainingSeconds); }};
        EventManager::onTimerRedWarn += {"test", [this] { ++heard.warnings; }};
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Step(kFrame);
            now += kFrame;
        }
    }
    void Run(double seconds) { Step(int(std::lround(seconds / kFrame))); }
    /// Frames until `done` holds, at most `limit` seconds; false when it never did.
    template <class Condition>
    bool RunUntil(Condition done, double limit = 60) {
        for (double t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }

    /// The level has loaded with `seconds` to play; counting starts on the beat of this moment.
    void LoadLevel(int seconds) {
        level->totalSeconds = seconds;
        EventManager::DoFireLevelLoaded();
    }
    static void Touch() { GamePersistentVariable::isLevelDirty = true; }
    std::string Shown() const { return timer->timeText->GetText(); }

    TempFolder folder;
    GameConfig config;
    LevelTime* level = nullptr;
    LevelTimeCounter* timer = nullptr;
    Heard heard;
    double now = 0;
};

}  // namespace

// The level's time is shown from its load, but only a touched level counts; the hub's queries answer the budget and
// what is left.
TEST_F(LevelTimerTest, CountsDownOnlyOnceTheLevelIsTouched) {
    LoadLevel(60);
    Run(5.5);
    EXPECT_EQ(Shown(), "01:00");
    EXPECT_EQ(timer->remainingSeconds, 60);

    Touch();
    Run(3);  // three ticks: 01:00, 00:59 and 00:58 shown
    EXPECT_EQ(Shown(), "00:58");
    EXPECT_EQ(timer->remainingSeconds, 57);
    EXPECT_EQ(EventManager::DoFireGetLevelTotalTime(), 60);
    EXPECT_EQ(EventManager::DoFireGetLevelRemainingTime(), 57);
    EXPECT_TRUE(heard.losses.empty());
}

TEST(LevelTimeCounterFormat, MinutesAndSecondsWithTwoDigitsAtLeast) {
    const struct {
        int seconds;
        const char* shown;
    } kCases[] = {{65, "01:05"}, {6000, "100:00"}, {0, "00:00"}, {59, "00:59"}, {3599, "59:59"}, {600, "10:00"}};
    for (const auto& c : kCases) EXPECT_EQ(LevelTimeCounter::FormatTime(c.seconds), c.shown) << c.seconds;
}

// The level is lost exactly two seconds after 00:00 shows, even when a view pauses the game once the time is used
// up; a level of no time at all shows 00:00 twice and is lost the same way.
TEST_F(LevelTimerTest, LosesTwoSecondsAfterZeroIsShown) {
    const struct {
        int seconds;
        bool pauseWhenUsedUp;
    } kCases[] = {{3, false}, {3, true}, {0, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s, pause " << c.pauseWhenUsedUp);
        heard = {};
        GamePersistentVariable::isLevelDirty = false;
        LoadLevel(c.seconds);
        Touch();
        ASSERT_TRUE(RunUntil([&] { return timer->remainingSeconds < 0; }));
        EXPECT_EQ(Shown(), "00:00");
        const double zeroShown = now;
        if (c.pauseWhenUsedUp) EventManager::DoFirePauseGame();
        ASSERT_TRUE(RunUntil([&] { return !heard.losses.empty(); }, 5));
        EXPECT_NEAR(heard.lossTimes[0] - zeroShown, 2, 1.5 * kFrame);
        EXPECT_EQ(heard.losses, std::vector{FailState::TimeEnded});
        EXPECT_EQ(heard.warnings, c.seconds + 1);
        Run(3);
        EXPECT_EQ(heard.losses.size(), 1u) << "the countdown ends with the loss";
    }
}

// Passing 30 and 29 beeps once at each; every value shown from 15 down to 0 warns, 16 in all.
TEST_F(LevelTimerTest, BeepsAtThirtyAndTwentyNineAndWarnsForTheLastSixteen) {
    LoadLevel(35);
    Touch();
    ASSERT_TRUE(RunUntil([&] { return !heard.losses.empty(); }, 45));
    EXPECT_EQ(heard.beepsAt, (std::vector{30, 29}));
    EXPECT_EQ(heard.warnings, 16);
}

// A covering view holds the countdown, closing it lets it go on, and a new level starts unpaused.
TEST_F(LevelTimerTest, PauseHoldsTheCountdownAndANewLevelClearsIt) {
    LoadLevel(60);
    Touch();
    Run(2.5);
    const int before = timer->remainingSeconds;
    EventManager::DoFirePauseGame();
    Run(5);
    EXPECT_EQ(timer->remainingSeconds, before);
    EventManager::DoFireResumeGame();
    Run(2);
    EXPECT_EQ(timer->remainingSeconds, before - 2);

    EventManager::DoFirePauseGame();
    LoadLevel(40);
    EXPECT_FALSE(timer->isStopped);
    Run(2.5);
    EXPECT_EQ(timer->remainingSeconds, 38);
}

// A revive after a time-out starts again from the revive time: still while the revive screen keeps the game paused,
// counted at once when it does not. The old countdown is over and loses nothing more.
TEST_F(LevelTimerTest, ReviveRestartsTheCountdownWithTheReviveTime) {
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        heard = {};
        EventManager::DoFireResumeGame();
        LoadLevel(1);
        Touch();
        ASSERT_TRUE(RunUntil([&] { return !heard.losses.empty(); }, 5));
        if (paused) EventManager::DoFirePauseGame();
        EventManager::DoFireOnReviveEvent(GameEnum::BoosterType::FreezeTime);
        EXPECT_EQ(Shown(), "00:20");
        EXPECT_EQ(timer->GetLevelTotalTime(), config.TimeAdded);
        EXPECT_EQ(timer->remainingSeconds, paused ? 20 : 19);
        Run(2.5);
        EXPECT_EQ(timer->remainingSeconds, paused ? 20 : 17);
        if (paused) {
            EventManager::DoFireResumeGame();
            Run(2);
            EXPECT_EQ(timer->remainingSeconds, 18);
        }
        EXPECT_EQ(heard.losses.size(), 1u);
    }
}

// The freeze: counting goes on for the missile's 0.7 s, then the label stands still for 10 s under the frost with
// the bar draining; the frost clears 0.3 s after, and only then does the unfreeze event reach the bombs.
TEST_F(LevelTimerTest, FreezeHoldsTheCountForTenSecondsAfterTheMissile) {
    LoadLevel(60);
    Touch();
    Run(2.5);  // half-way between two ticks
    const int before = timer->remainingSeconds;
    const double used = now;
    BoosterUI::freezeTimeEvent.Invoke();
    EXPECT_TRUE(timer->frozenMissile->ActiveSelf());
    Run(0.6);  // the tick at 0.5 s still counts
    EXPECT_EQ(timer->remainingSeconds, before - 1);
    EXPECT_FALSE(timer->IsFreeze());

    Run(0.2);
    EXPECT_TRUE(timer->IsFreeze());
    EXPECT_FALSE(timer->frozenMissile->ActiveSelf());
    EXPECT_TRUE(timer->frozenbackground->node().ActiveSelf());
    EXPECT_TRUE(timer->freezeProgressGroup->node().ActiveSelf());
    EXPECT_TRUE(timer->timerBar->sprite.region == timer->timerBarFrozen.region);

    Run(5.15);  // half of the 9.7-s drain, after the bar's 0.3-s fade in
    EXPECT_NEAR(timer->freezeProgress->Value(), 0.5f, 0.02f);
    Run(4.7);  // 10.65 s after the booster: 9.95 s into the 10 without counting
    EXPECT_EQ(timer->remainingSeconds, before - 1);
    EXPECT_TRUE(heard.unfreezeTimes.empty());

    Run(0.9);  // the freeze ended at 10.7 s; the next tick (11.5 s) counts again
    EXPECT_EQ(timer->remainingSeconds, before - 2);
    EXPECT_FALSE(timer->IsFreeze());
    ASSERT_EQ(heard.unfreezeTimes.size(), 1u);
    EXPECT_NEAR(heard.unfreezeTimes[0] - used, 0.7 + 10 + 0.3, 2 * kFrame);
    EXPECT_FALSE(timer->frozenbackground->node().ActiveSelf());
    EXPECT_TRUE(timer->timerBar->sprite.region == timer->timerBarDefault.region);
    Run(1);
    EXPECT_FALSE(timer->freezeProgressGroup->node().ActiveSelf());
}

// A level loaded during a freeze ends it at once, and the unfreeze event comes twice: at once and when the frost
// has cleared 0.3 s later.
TEST_F(LevelTimerTest, ANewLevelDuringAFreezeEndsItAndTellsTwice) {
    LoadLevel(60);
    Touch();
    BoosterUI::freezeTimeEvent.Invoke();
    Run(3);
    ASSERT_TRUE(timer->IsFreeze());
    const double loaded = now;
    GamePersistentVariable::isLevelDirty = false;
    LoadLevel(45);
    Touch();
    EXPECT_FALSE(timer->IsFreeze());
    EXPECT_FALSE(timer->freezeProgressGroup->node().ActiveSelf());
    ASSERT_EQ(heard.unfreezeTimes.size(), 1u);
    Run(0.5);
    ASSERT_EQ(heard.unfreezeTimes.size(), 2u);
    EXPECT_NEAR(heard.unfreezeTimes[1] - loaded, 0.3, 2 * kFrame);
    EXPECT_FALSE(timer->frozenbackground->node().ActiveSelf());
    Run(9);
    EXPECT_EQ(heard.unfreezeTimes.size(), 2u) << "the old freeze's own end never comes";
    EXPECT_EQ(timer->remainingSeconds, 45 - 9);
}

// Extra time is added 3.1 s (and the level's transition delay) after it arrives, once, by the air drop when a
// streak runs and by the loadout's stats update when none does; it raises the total, and gives back the seconds
// already counted.
TEST_F(LevelTimerTest, ExtraTimeRaisesTotalAndRemainingOnce) {
    const struct {
        const char* name;
        double countedFirst;
        int streak;
        int loadoutTime;
    } kCases[] = {
        {"air drop before the first touch", 0, 1, 0}, {"air drop after 3 s", 3, 1, 0}, {"loadout after 3 s", 3, 0, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        GamePersistentVariable::isLevelDirty = false;
        LoadoutPrefs::SetStreak(c.streak);
        LoadoutPrefs::SetLoadoutTime(c.loadoutTime);
        LoadLevel(60);
        if (c.countedFirst > 0) Touch();
        Run(c.countedFirst + 0.5);
        EXPECT_EQ(timer->remainingSeconds, 60 - int(c.countedFirst));

        EventManager::DoFireAddTimeToLevel(5);
        if (c.loadoutTime > 0) EventManager::DoFireLoadoutSelected();
        const double added = 3.1 + timer->otherTransitionDelay;
        Run(added - 0.1);
        EXPECT_EQ(timer->GetLevelTotalTime(), 60);
        Run(0.2 + LevelTimeCounter::kAddTweenSeconds);
        EXPECT_EQ(timer->GetLevelTotalTime(), 65);
        EXPECT_EQ(timer->remainingSeconds, 65);
        EXPECT_EQ(timer->txtClockAddedTime->GetText(), "+ 5");
        Run(3);
        EXPECT_EQ(timer->GetLevelTotalTime(), 65) << "added once";
        EXPECT_EQ(LoadoutPrefs::LoadoutTime(), 0);
    }
}

// The level's time is the remote one for the number in its object's name when that is positive, its own otherwise;
// it answers only while enabled.
TEST_F(LevelTimerTest, LevelTimeTakesAPositiveRemoteTimeForItsNumber) {
    const struct {
        const char* remote;
        int answer;
    } kCases[] = {{"7_90", 90}, {"", 300}, {"7_0", 300}, {"7_-5", 300}, {"8_90", 300}, {"3_20;7_45", 45}};
    level->totalSeconds = 300;
    for (const auto& c : kCases) {
        RemoteConfig::ParseLevelTimes(c.remote);
        EXPECT_EQ(EventManager::DoFireGetLevelTime(), c.answer) << c.remote;
    }
    level->SetEnabled(false);
    EXPECT_TRUE(EventManager::OnGetLevelTime.IsEmpty());
}

TEST(LevelTimeNumber, TheFirstRunOfDigitsInAName) {
    const struct {
        const char* name;
        int number;
    } kCases[] = {{"Level 12", 12}, {"Level 12(Clone) 3", 12}, {"L3v2", 3}, {"Level", 0},
                  {"", 0},          {"Level 99999999999", 0}};
    for (const auto& c : kCases) EXPECT_EQ(LevelTime::GetLevelNumber(c.name), c.number) << c.name;
}

namespace {

/// The timer over a lit board, drawn off screen, for a person to check beside the reference.
class LevelTimerPicture : public ::testing::TestWithParam<Vec2> {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Assets::SetDataFolder(folder.Path());
        Assets::SetRoots(Assets::DefaultRoot(""));
        std::string error;
        const Vec2 size = GetParam();
        ASSERT_TRUE(Display::Open({.width = int(size.x), .height = int(size.y), .headless = true}, error)) << error;
        Renderer::Install();
        UI::Install();
        Renderer::AddOverlay("interface", UI::Draw);
        Tween::Install();
        Configs::GameConfigs = &config;
        Stage();
        Node& canvas = ui_test::MakeCanvas().node();
        UIRect& area = UIRect::Create(canvas, "Area");
        area.Stretch();
        level = &SceneManager::CreateNode("Level 24").Add<LevelTime>();
        timer = &BuildLevelTimerLayout(area.node());
    }
    void TearDown() override {
        Engine::Reset();
        Renderer::Uninstall();
        Display::Close();
    }

    void Stage() {
        const auto file = LoadLevelFile("Levels/005.json");
        ASSERT_TRUE(file);
        SceneManager::Instantiate(LevelTemplate(std::make_shared<LevelFile>(*file)), nullptr, "Board");
        Node& lightNode = SceneManager::CreateNode("Light");
        lightNode.SetEuler({58, 28, 0});
        lightNode.Add<Light>().shadowStrength = 0.5f;
        Node& cameraNode = SceneManager::CreateNode("Camera");
        auto& camera = cameraNode.Add<Camera>();
        camera.clearMode = Camera::ClearMode::Backdrop;
        camera.edgePass = true;
        cameraNode.Add<GameplayCamera>().gameplayCamera = &camera;
        const Vec4 bounds = LevelGeometry{file->Columns(), file->Rows()}.Bounds();
        LevelLoader::setLevelCameraOrthographicSize.Invoke(bounds.x < 12 ? bounds.x * 0.6f + 50 : bounds.x * 1.5f + 50);
        LevelLoader::updateBoundEvent.Invoke(bounds.x, bounds.y, bounds.z, bounds.w);
    }

    static void Run(double seconds) {
        for (int frames = int(std::lround(seconds / kFrame)); frames > 0; --frames) Engine::Step(kFrame);
    }
    void Shoot(const std::string& name) {
        Renderer::Render();
        Renderer::Render();
        const char* folder = std::getenv("TINTGATE_SHOWCASE_DIR");
        if (!folder) return;
        const std::string suffix = GetParam().x == 540 ? "" : "-450";
        std::string error;
        EXPECT_TRUE(Display::SaveScreenshot(std::string(folder) + "/" + name + suffix + ".png", error)) << error;
    }

    TempFolder folder;
    GameConfig config;
    LevelTime* level = nullptr;
    LevelTimeCounter* timer = nullptr;
};

}  // namespace

// Counting, near the end, frozen under frost with the bar draining, and the air drop bringing extra time.
TEST_P(LevelTimerPicture, CountingFrozenAndExtraTime) {
    level->totalSeconds = 95;
    EventManager::DoFireLevelLoaded();
    GamePersistentVariable::isLevelDirty = true;
    Run(0.5);
    Shoot("timer-counting");

    timer->remainingSeconds = 12;
    Run(1);
    Shoot("timer-near-end");

    BoosterUI::freezeTimeEvent.Invoke();
    Run(0.35);
    Shoot("timer-missile");
    Run(0.6);
    Shoot("timer-frozen-burst");
    Run(2.5);
    Shoot("timer-frozen");
    EXPECT_TRUE(timer->IsFreeze());

    LoadoutPrefs::SetStreak(2);
    LoadoutPrefs::SetLoadoutTime(1);
    LoadoutPrefs::SetLoadOutRockets(1);
    EventManager::DoFireLevelLoaded();
    EventManager::DoFireAddTimeToLevel(10);
    EventManager::DoFireLoadoutSelected();
    Run(timer->otherTransitionDelay + 1.1);
    Shoot("timer-air-drop");
    Run(1.2);
    Shoot("timer-trail");
    Run(1.5);
    Shoot("timer-extra-added");
    // The air drop and the loadout each add the 10 s, at the same moment and from the same total.
    EXPECT_EQ(timer->GetLevelTotalTime(), 105);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelTimerPicture, ::testing::Values(Vec2(540, 960), Vec2(450, 1000)));

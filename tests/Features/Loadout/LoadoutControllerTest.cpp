// The pre-level loadout and the win streak: when each is open, what a level start grants, and how the streak counts.

#include <gtest/gtest.h>

#include <vector>

#include "Features/Loadout/LoadoutController.h"
#include "Features/Loadout/StreakRewards.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Core/Assets.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/TempFolder.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Data/LoadoutPrefs.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {

using BoosterType = GameEnum::BoosterType;

// Raises game events at the controller and checks what comes back: time and rocket events, the
// loadout preferences and the saved booster quantities. Selections and the stored streak are set
// first, then a level start turns them into grants. The first load transition is taken as
// start-up, so tests fire it twice to reach a grant. Time is granted during that call, but rockets
// are checked only after four seconds of frames.
class LoadoutControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetDataFolder(data.Path());
        Preferences::Load();
        Tween::Install();
        SceneManager::Register("Gameplay", [](Scene&) {});
        SceneManager::Load("Gameplay");
        Engine::Step(kFrame);
        // These values are shared by the whole program and one test changes them, so they are set
        // again before each test.
        RemoteConfig::loadOutStartLevel = 10;
        RemoteConfig::streakStartLevel = 15;
        // Streak 2 gives two time boosters and a rocket.
        rewards._streakRewardData = {{"one", "", {{BoosterType::LoadoutTime, 1}}},
                                     {"two", "", {{BoosterType::LoadoutTime, 2}, {BoosterType::LoadoutRocket, 1}}}};
        controller = &SceneManager::CreateNode("Loadout").Add<LoadoutController>();
        // The controller gets the address of the fixture's own table, which as a member outlives
        // the Engine::Reset in TearDown.
        controller->streakRewards = &rewards;
        EventManager::OnAddTimeToLevel += {"log", [this](float seconds) { added.push_back(seconds); }};
        EventManager::OnRocketLaunchPreLevel += {"log", [this](int count) { rockets.push_back(count); }};
    }
    void TearDown() override { Engine::Reset(); }

    static constexpr double kFrame = 1 / 60.0;
    static void Seconds(double seconds) {
        // The small tolerance stops rounding in the repeated sum from adding a frame: 4 seconds is
        // 240 steps.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Step(kFrame);
    }

    TempFolder data;
    StreakRewards rewards;
    LoadoutController* controller = nullptr;
    std::vector<float> added;
    std::vector<int> rockets;
};

}  // namespace

TEST_F(LoadoutControllerTest, TheLoadoutAndTheStreakOpenByLevel) {
    struct Case {
        int loadoutStart, streakStart, level;
        bool loadout, streak;
    };
    // A start level of 0 keeps a feature closed at whatever level is tried here. In the first row
    // the streak is closed too, although level 20 is past 15, because the loadout is closed. The
    // third row shows that the start level itself already counts as open.
    for (const Case& c : std::vector<Case>{{0, 15, 20, false, false},
                                           {10, 15, 12, true, false},
                                           {10, 15, 15, true, true},
                                           {10, 0, 30, true, false}}) {
        RemoteConfig::loadOutStartLevel = c.loadoutStart;
        RemoteConfig::streakStartLevel = c.streakStart;
        UserData::SetCurrentLevel(c.level);
        EXPECT_EQ(EventManager::OnGetLoadoutStatus.Invoke(), c.loadout) << c.level;
        EXPECT_EQ(EventManager::OnGetStreakStatus.Invoke(), c.streak) << c.level;
    }
}

TEST_F(LoadoutControllerTest, ALevelStartGrantsTheSelectionAndTheStreakOnce) {
    // Level 16 is past both start levels, 10 and 15, so the selection and the streak both grant.
    UserData::SetCurrentLevel(16);
    UserResourcesObserver::Shared().Load();
    const auto before = UserResourcesObserver::Shared().userResources.boosterQuantities;
    LoadoutPrefs::SetStreak(2);
    EventManager::DoFireSelectLoadoutBooster(BoosterType::LoadoutTime);
    EventManager::DoFireSelectLoadoutBooster(BoosterType::LoadoutTime);  // kept once
    EventManager::DoFireSelectLoadoutBooster(BoosterType::LoadoutRocket);
    EventManager::DoFireDeselectLoadoutBooster(BoosterType::FreezeTime);  // never selected
    // The repeated time booster collapses into one entry and the stray deselect removes nothing,
    // which leaves time and rocket.
    EXPECT_EQ(controller->selectedBoosters.size(), 2u);

    EventManager::DoFireLoadTransitionComplete();  // start-up's transition grants nothing
    EXPECT_TRUE(added.empty());
    EventManager::DoFireLoadTransitionComplete();
    // One selected time booster plus two from streak 2 make three, at 5 seconds each, sent as a
    // single event of 15.
    EXPECT_EQ(added, std::vector<float>{15});
    // The preferences hold the selected count, 1 of each, without the streak's share.
    EXPECT_EQ(LoadoutPrefs::LoadoutTime(), 1);
    EXPECT_EQ(LoadoutPrefs::LoadOutRockets(), 1);
    EXPECT_TRUE(controller->selectedBoosters.empty());
    Seconds(4);
    // One selected rocket and one from the streak arrive together as a single launch of 2.
    EXPECT_EQ(rockets, std::vector<int>{2});
    const auto after = UserResourcesObserver::Shared().userResources.boosterQuantities;
    // Only the selected boosters are paid for, one of each type; the streak's are free. The floor
    // at 0 covers a record that had none to begin with.
    for (BoosterType type : {BoosterType::LoadoutTime, BoosterType::LoadoutRocket})
        EXPECT_EQ(after[size_t(type)], std::max(0, before[size_t(type)] - 1)) << EnumName(type);
}

TEST_F(LoadoutControllerTest, TheStreakCountsWinsUpToItsMaximumAndEndsOnAReplay) {
    UserData::SetCurrentLevel(20);
    // Six wins stop at 5, a maximum that does not come from the reward table, which has two rows
    // here.
    for (int win = 0; win < 6; ++win) EventManager::DoFireLevelComplete();
    EXPECT_EQ(LoadoutPrefs::NewStreak(), 5);
    // The running count and the stored streak are separate values: a replay clears the first and
    // leaves the second.
    LoadoutPrefs::SetStreak(5);
    EventManager::DoFireReplayLevel();
    EXPECT_EQ(LoadoutPrefs::NewStreak(), 0);
    EXPECT_EQ(LoadoutPrefs::Streak(), 5) << "kept until the loadout view shows it";
}

TEST_F(LoadoutControllerTest, AStoredStreakBeyondTheTableTakesItsLastReward) {
    UserData::SetCurrentLevel(20);
    // Streak 9 is past the two rows, so the second applies. Nothing is selected, so its two time
    // boosters alone give 10 seconds, and its one rocket is the whole launch.
    LoadoutPrefs::SetStreak(9);
    EventManager::DoFireLoadTransitionComplete();
    EventManager::DoFireLoadTransitionComplete();
    EXPECT_EQ(added, std::vector<float>{10});
    Seconds(4);
    EXPECT_EQ(rockets, std::vector<int>{1});
}

// The level reports read back from the journal the analytics stand-ins write: what each finish sends, and the
// count of paid continues on which the revive price grows.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Features/Revive/RevivePrice.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Handle.h"
#include "Platform/JournalLines.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/AnalyticsJournal.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/TempFolder.h"
#include "Scripts/CoreGameplay/Analytics/LevelLifetimeController.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace EventManager;

// Runs the controller in a one-node scene over a new data folder. The tests fire EventManager
// events as the game would and read the journal through Reports(), so they check what is written
// and not the controller's own fields.
class LevelLifetimeControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetDataFolder(data.Path());
        Preferences::Load();
        // Set before the scene is loaded, so the controller runs no frame with another level
        // number; the reports repeat this 3 as "level".
        UserData::SetCurrentLevel(3);
        UserResourcesObserver::Shared().Load();
        SceneManager::Register("Test", [](Scene& scene) { scene.Create("Level").Add<LevelLifetimeController>(); });
        SceneManager::Load("Test");
        Engine::Step(kFrame);
        // The level timer's answers: a 60-second level that ran out.
        OnGetLevelTotalTime += {&timer, "total", [] { return 60; }};
        // The timer can answer below zero. The finish report is expected to carry remaining_time 0
        // for this -1, so the controller has to clamp it.
        OnGetLevelRemainingTime += {&timer, "left", [] { return -1; }};
    }
    // Runs before the fixture's members are destroyed, so the scene goes while the data folder and
    // the owner of the timer answers still exist.
    void TearDown() override { Engine::Reset(); }

    static constexpr double kFrame = 1 / 60.0;
    static void Seconds(double seconds) {
        // t is a sum of rounded sixtieths and may end a hair under the target; the 1e-9 slack
        // keeps that from adding a frame, so 3.5 s is 210 frames.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Step(kFrame);
    }

    /// The app-analytics lines written since the last call.
    std::vector<Json> Reports() {
        std::vector<Json> lines;
        // A line with no "service" key yields null here, matches nothing and is left out. _read
        // carries the place reached from one call to the next.
        for (Json& json : JournalLinesSince<Json>(data.Path() / AnalyticsJournal::kFile, _read))
            if (json["service"] == "appmetrica") lines.push_back(std::move(json));
        return lines;
    }

    TempFolder data;
    Tracked timer;
    int _read = 0;
};

}  // namespace

TEST_F(LevelLifetimeControllerTest, ALevelReportsItsCountersAtTheFinish) {
    DoFireLevelLoaded();
    DoFireStartLevel();
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["event"], "level_loaded");
    EXPECT_EQ(reports[0]["parameters"], (Json{{"level", 3}}));
    EXPECT_EQ(reports[1]["event"], "level_started");
    EXPECT_EQ(reports[1]["parameters"]["level_difficulty"], "Normal");

    DoFireSetLevelTotalBlocks(5);
    DoFireUpdateRemainingBlocks(2);
    // Every accepted request counts, whether it ends in a use or in the buy view.
    DoFireFreezeBoosterUsed();
    DoFireFreezeBoosterUsed();
    DoFireHammerBoosterUsed();
    DoFireRocketBoosterUsed();
    // Half a second past 3, so the expected level_play_time of 3 shows that the fraction is
    // dropped; rounding would give 4.
    Seconds(3.5);
    DoFireGetMoreTime();
    DoFireGetMoreTime();
    EXPECT_EQ(GamePersistentVariable::levelReviveCount, 2);
    const int priceAtTwo = RevivePrice::Current();  // priced from the count of 2 ...

    DoFireLevelComplete();
    reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["event"], "Asset_Balance");
    // ordered_json compares objects in key order, so the report must write its keys in this order
    // too. The four booster requests above leave the balances at 2: here the events count requests
    // and take nothing from the stock.
    EXPECT_EQ(reports[0]["parameters"], (Json{{"level", 3},
                                              {"FreezeTime_balance", 2},
                                              {"Hammer_balance", 2},
                                              {"Magnet_balance", 2},
                                              {"Rocket_balance", 2},
                                              {"coin_balance", 400.0},
                                              {"lives_balance", 5}}));
    EXPECT_EQ(reports[1]["event"], "level_finished");
    // The block counts are the last ones fired, so a win can report 2 blocks remaining.
    // playon_count is 2, so the report is filled before the revive count goes back to 0.
    EXPECT_EQ(reports[1]["parameters"], (Json{{"level", 3},
                                              {"level_difficulty", "Normal"},
                                              {"level_Status", "Success"},
                                              {"reason", "win"},
                                              {"remaining_life", 5},
                                              {"used_booster_Freeze", 2},
                                              {"used_booster_Hammer", 1},
                                              {"used_booster_Magnet", 0},
                                              {"used_booster_Rocket", 1},
                                              {"level_play_time", 3},
                                              {"playon_count", 2},
                                              {"total_time", 60},
                                              {"remaining_time", 0},
                                              {"total_blocks", 5},
                                              {"remaining_blocks", 2}}));
    // ... and back to the first price once the level is over.
    EXPECT_EQ(GamePersistentVariable::levelReviveCount, 0);
    EXPECT_LT(RevivePrice::Current(), priceAtTwo);
}

TEST_F(LevelLifetimeControllerTest, EachWayOutNamesItsReasonAndOnlyALoadResetsTheCounters) {
    struct Case {
        void (*finish)();
        const char* status;
        const char* reason;
    };
    const Case cases[] = {{DoFireLevelComplete, "Success", "win"},
                          {DoFireLevelReviveCancel, "Fail", "fail"},
                          {DoFireLevelQuit, "Fail", "settings_home"},
                          {DoFireLevelRetryInGame, "Fail", "retry"}};
    DoFireLevelLoaded();
    DoFireMagnetBoosterUsed();
    // Drops the line the load wrote, so the first finish starts with an empty batch.
    Reports();
    for (const auto& c : cases) {
        c.finish();
        const auto reports = Reports();
        // A finish writes Asset_Balance first and level_finished second, hence index 1 below; the
        // ASSERT ends the test before a short batch could be indexed.
        ASSERT_EQ(reports.size(), 2u) << c.reason;
        EXPECT_EQ(reports[1]["parameters"]["level_Status"], c.status);
        EXPECT_EQ(reports[1]["parameters"]["reason"], c.reason);
        // One use before the loop and four finishes with no load between them: the count stays 1
        // throughout, since a finish sends the counter without clearing it.
        EXPECT_EQ(reports[1]["parameters"]["used_booster_Magnet"], 1) << c.reason;
    }
    DoFireLevelLoaded();
    DoFireLevelQuit();
    // This batch holds three lines, level_loaded, Asset_Balance and level_finished, so the finish
    // is taken from the back and not from index 1.
    EXPECT_EQ(Reports().back()["parameters"]["used_booster_Magnet"], 0);
}

// The kit's analytics front and start-up component, read back from the journal of the analytics stand-ins: nothing
// goes out until the service is ready, the events that waited go once and in order, and the first-days events keep
// to their ranges.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/JournalLines.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/AnalyticsJournal.h"
#include "Platform/Services/Device.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/TempFolder.h"
#include "Scripts/Ads/Helper/AnalyticsController.h"
#include "Scripts/Ads/Helper/GameController.h"
#include "Scripts/Ads/Helper/Segment/SegmentController.h"
#include "Scripts/Data/UserData.h"

namespace {

using Json = nlohmann::json;

// Gives each test a data folder of its own, a running scene and one AnalyticsController.
// Preferences and the analytics journal both live in that folder, so what the component sends can
// be read back as lines of a file and nothing carries over from the test before.
class AnalyticsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        // The folder is set before the preferences load and before anything can be journalled, so
        // both use this test's files.
        Assets::SetDataFolder(data.Path());
        Preferences::Load();
        SceneManager::Register("Test", [](Scene&) {});
        SceneManager::Load("Test");
        Engine::Step(1 / 60.0);
        analytics = &SceneManager::CreateNode("Analytics").Add<AnalyticsController>();
    }
    void TearDown() override { Engine::Reset(); }

    /// The journal's lines written since the last call.
    std::vector<Json> Lines() { return JournalLinesSince<Json>(data.Path() / AnalyticsJournal::kFile, _read); }
    /// The names of the events sent since the last call.
    std::vector<std::string> Events() {
        // Reads through Lines, so both share one position in the journal: an event returned by
        // either is not seen again by the other.
        std::vector<std::string> names;
        for (const auto& line : Lines()) names.push_back(line["event"]);
        return names;
    }

    TempFolder data;
    AnalyticsController* analytics = nullptr;
    // How far the journal has been read. JournalLinesSince moves it on, which is why two calls in
    // a row give the second an empty list when nothing was sent between them.
    int _read = 0;
};

}  // namespace

TEST_F(AnalyticsControllerTest, NothingGoesOutUntilReadyAndTheWaitingEventsGoOnceInOrder) {
    AnalyticsController::LogEventFirebase("first", {{"n", int64_t(1)}});
    AnalyticsController::LogEventFirebase("second");
    // Only LogEventFirebase keeps its events for later. These three calls, like the user
    // properties below, are dropped while the service is not ready, so just two lines appear once
    // it is.
    analytics->LogStartLevel(4);
    analytics->LogLevelFail(4);
    analytics->LogTutLevelStart(4);
    AnalyticsController::SetUserProperties();
    Engine::Quit();  // the quit step sets the user properties, which wait for nobody
    EXPECT_TRUE(Lines().empty());

    AnalyticsController::SetFirebaseInitialized(true);
    const auto sent = Lines();
    // An assertion that ends the test, because the lines below index both entries.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["event"], "first");
    EXPECT_EQ(sent[0]["parameters"], (Json{{"n", 1}}));
    EXPECT_EQ(sent[1]["event"], "second");
    // Saying ready a second time must not send the waiting events again; the first call emptied
    // the queue.
    AnalyticsController::SetFirebaseInitialized(true);
    EXPECT_TRUE(Lines().empty());
    AnalyticsController::LogEventFirebase("now");
    EXPECT_EQ(Events(), std::vector<std::string>{"now"});
}

// Seven calls give six names, because LogWatchVideo journals nothing. The level travels as text,
// the 61.5 given to LogLevelComplet is not among the parameters, and the "next_level" given to
// LogInterShow is not sent either.
TEST_F(AnalyticsControllerTest, LevelAndTutorialEventsWhenReady) {
    AnalyticsController::SetFirebaseInitialized(true);
    analytics->LogStartLevel(4);
    analytics->LogLevelComplet(4, 61.5f);
    analytics->LogLevelFail(5);
    analytics->LogInterShow("next_level");
    analytics->LogTutLevelStart(2);
    analytics->LogTutLevelEnd(2);
    analytics->LogWatchVideo();
    const auto sent = Lines();
    std::vector<std::string> names;
    for (const auto& line : sent) names.push_back(line["event"]);
    EXPECT_EQ(names, (std::vector<std::string>{"level_start", "level_complete", "level_fail", "ad_inter_show",
                                               "tutorial_start_2", "tutorial_end_2"}));
    EXPECT_EQ(sent[0]["parameters"], (Json{{"level", "4"}}));
    EXPECT_EQ(sent[1]["parameters"], (Json{{"level", "4"}}));
    EXPECT_EQ(sent[2]["parameters"], (Json{{"level", "5"}}));
    EXPECT_TRUE(sent[3]["parameters"].empty());
}

// The revenue adds up over the calls, and an event goes out when the whole cents of the total
// differ from those last reported and lie within the range. The steps therefore depend on each
// other and on their order.
TEST_F(AnalyticsControllerTest, RevenueOfTheFirstDaysIsReportedOncePerCent) {
    AnalyticsController::SetFirebaseInitialized(true);
    struct Step {
        float revenue;
        std::vector<std::string> sent;
    };
    // The totals run 0.004, 0.009, 0.0123, 0.0153, 0.0198, 0.0202, 0.6002 and 0.6102. The jump
    // from 2 to 60 cents sends one event for 60 and none for the cents between.
    const Step steps[] = {
        {0.004f, {}},                  // 0.4 cents
        {0.005f, {}},                  // 0.9 cents
        {0.0033f, {"RevD0_1_Cents"}},  // 1.23 cents
        {0.003f, {}},                  // still 1 cent
        {0.0045f, {}},                 // 1.98 cents
        {0.0004f, {"RevD0_2_Cents"}},
        {0.58f, {"RevD0_60_Cents"}},
        {0.01f, {}},  // 61 cents is past the range
    };
    for (const auto& step : steps) {
        analytics->LogRevenueDay01(step.revenue);
        EXPECT_EQ(Events(), step.sent) << "after adding " << step.revenue;
    }
    // The last step brought the total to 61 cents, but the cents last reported stay at 60 because
    // no event was sent for it.
    EXPECT_EQ(UserData::PreviousRevenueD0_D1(), 60);
    EXPECT_NEAR(UserData::RevenueD0_D1(), 0.6102f, 1e-5f);

    // From the third day on nothing is counted.
    UserData::SetRetentionD(2);
    analytics->LogRevenueDay01(0.5f);
    EXPECT_NEAR(UserData::RevenueD0_D1(), 0.6102f, 1e-5f);
}

TEST_F(AnalyticsControllerTest, InterstitialCountsOfTheFirstDaysBetweenThreeAndThirty) {
    AnalyticsController::SetFirebaseInitialized(true);
    struct Case {
        int retention, shown;
        std::vector<std::string> sent;
    };
    // Both ends count, 3 and 30, and 2 and 31 fall outside. The last case has a count within the
    // range, so its silence comes from the retention of 2 alone.
    const Case cases[] = {
        {0, 2, {}}, {0, 3, {"D0+D1_3_Interstitals"}}, {1, 30, {"D0+D1_30_Interstitals"}}, {1, 31, {}}, {2, 10, {}},
    };
    for (const auto& c : cases) {
        UserData::SetRetentionD(c.retention);
        UserData::SetNumberOfDisplayedInterstitialD0_D1(c.shown);
        analytics->LogDisplayedInterstitialDay01();
        EXPECT_EQ(Events(), c.sent) << "day " << c.retention << ", " << c.shown << " shown";
    }
}

// One quit writes four properties, and "retent_type" is among them twice: first the retention, 1,
// then the paying type, 2. The order matters, since the later value is the one that stays under
// that name.
TEST_F(AnalyticsControllerTest, UserPropertiesAtQuitLetThePayingTypeReplaceTheRetention) {
    AnalyticsController::SetFirebaseInitialized(true);
    UserData::SetRetentionD(1);
    UserData::SetDaysPlayed(3);
    UserData::SetPayingType(2);
    UserData::SetCurrentLevel(17);
    Engine::Quit();
    std::vector<std::pair<std::string, std::string>> properties;
    for (const auto& line : Lines()) {
        ASSERT_EQ(line["event"], "user_property");
        properties.emplace_back(line["parameters"]["name"], line["parameters"]["value"]);
    }
    EXPECT_EQ(properties, (std::vector<std::pair<std::string, std::string>>{
                              {"retent_type", "1"}, {"days_played", "3"}, {"retent_type", "2"}, {"level", "17"}}));
}

TEST_F(AnalyticsControllerTest, TheGameControllerSetsUpTheKitsScenes) {
    UserData::SetCurrentLevel(9);
    // A stored segment other than 0 lets the last check show that InitLoadScene really chose
    // again.
    Preferences::SetInt("current_segment", 4);
    Node& node = SceneManager::CreateNode("Game");
    auto& segments = node.Add<SegmentController>();
    segments.segments.resize(1);
    auto& game = node.Add<GameController>();
    game.segmentController = &segments;
    // Set after the component was added, so the 60 found below must have been set during the step
    // and not by Add.
    Time::SetTargetFrameRate(30);
    Engine::Step(1 / 60.0);
    EXPECT_EQ(GameController::Instance, &game);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(Device::SleepTimeout(), Device::kNeverSleep);
    EXPECT_EQ(UserData::CurrentLevelPlay(), 9);
    game.InitLoadScene();
    EXPECT_EQ(SegmentController::CurrentSegment(), 0);  // the segments asked the remote configuration
}

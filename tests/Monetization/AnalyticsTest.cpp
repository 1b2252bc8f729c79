// The analytics fan-out, the revenue reports, the partner and currency tracking and the in-app review, read back
// from the journal the stand-ins write.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Monetization/Analytics/DormantAnalytics.h"
#include "Monetization/Analytics/InAppReviewManager.h"
#include "Monetization/Analytics/RevenueEventsManager.h"
#include "Monetization/Analytics/UserInfo.h"
#include "Monetization/Analytics/WendrelTracking.h"
#include "Platform/Core/Assets.h"
#include "Platform/JournalLines.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/AnalyticsJournal.h"
#include "Platform/Services/StandIns.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/TempFolder.h"
#include "Scripts/Data/LevelBoosterObserver.h"
#include "Scripts/Utility/GlobalPrefs.h"

namespace {

using Json = nlohmann::ordered_json;

// Gives each test its own temporary data folder, an empty registered scene and one stepped frame.
// The journal is read back from that same folder, so a test sees just the lines its own calls
// caused.
class AnalyticsTest : public ::testing::Test {
protected:
    // The data folder is set before the preferences are loaded, so the rest of the run works on
    // the temporary folder.
    void SetUp() override {
        Assets::SetDataFolder(data.Path());
        Preferences::Load();
        SceneManager::Register("Test", [](Scene&) {});
        SceneManager::Load("Test");
        Engine::Step(kFrame);
    }
    void TearDown() override { Engine::Reset(); }

    static constexpr double kFrame = 1 / 60.0;
    // Runs whole frames until the given time has passed. The 1e-9 slack absorbs rounding in the
    // summed frame times: Seconds(0.5) is 30 frames, and without the slack a sum just short of 0.5
    // would add a 31st.
    static void Seconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Step(kFrame);
    }

    /// Every line written since the last call, as "service event" and the line itself.
    std::vector<Json> Lines() { return JournalLinesSince<Json>(data.Path() / AnalyticsJournal::kFile, _read); }
    // Reads through Lines, so it uses up the same new lines. A test can take a batch as names or
    // as full lines, not both.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& line : Lines())
            names.push_back(line["service"].get<std::string>() + " " + line["event"].get<std::string>());
        return names;
    }

    TempFolder data;
    // The reading position that Lines and Names share. It has to outlive each call, or later
    // checks would see the earlier lines again.
    int _read = 0;
};

}  // namespace

// The indices and the list of names fix the order of the services as well as the contents.
// Completing a level writes five lines where starting one writes four.
TEST_F(AnalyticsTest, LevelEventsReachEachServiceInOrder) {
    AnalyticsManager::LogLevelStartEvent(7);
    const auto start = Lines();
    ASSERT_EQ(start.size(), 4u);
    EXPECT_EQ(start[0]["parameters"]["name"], "level_started:level_7");
    // An ordered_json object compares its members in order, so the expected keys must stand in the
    // order they are written. A start sends the bare prefix "level_" with the number as score,
    // while a fail puts the number into the part itself, "level_8".
    EXPECT_EQ(start[1]["parameters"],
              (Json{{"status", "Start"}, {"part1", "Levels"}, {"part2", "level_"}, {"score", 7}}));
    EXPECT_EQ(start[2]["parameters"]["stage"], "level_7");
    EXPECT_EQ(start[3]["parameters"], (Json{{"level", "7"}}));

    AnalyticsManager::LogLevelCompletedEvent(7);
    EXPECT_EQ(Names(), (std::vector<std::string>{"gameanalytics design", "gameanalytics progression",
                                                 "firebase level_completed_7", "bytebrew progression",
                                                 "bytebrew level_completed"}));
    AnalyticsManager::LogLevelFailEvent(8);
    const auto fail = Lines();
    EXPECT_EQ(fail[1]["parameters"], (Json{{"status", "Fail"}, {"part1", "level_8"}}));
}

// Interstitial and rewarded views share one time window but have separate counters.
TEST_F(AnalyticsTest, OneAdvertViewASecondIsCountedAndTheCountersStartAtOne) {
    AnalyticsManager::LogInterstitialShownEvent("int_level_complete", AdNetwork::AdmobOnly);
    auto names = Names();
    EXPECT_EQ(names.size(), 5u);
    EXPECT_NE(std::find(names.begin(), names.end(), "firebase inter_watched_1"), names.end());
    // A rewarded view half a second later (the second close report of one view, say) counts for nothing.
    Seconds(0.5);
    AnalyticsManager::LogRewardedVideoShownEvent("int_revive", AdNetwork::MaxAdNetwork);
    EXPECT_TRUE(Lines().empty());
    // This is 1.1 s after the interstitial but just 0.6 s after the ignored call. The view counts,
    // so an ignored view does not start the second anew.
    Seconds(0.6);
    AnalyticsManager::LogRewardedVideoShownEvent("int_revive", AdNetwork::MaxAdNetwork);
    const auto rewarded = Lines();
    ASSERT_FALSE(rewarded.empty());
    EXPECT_EQ(rewarded[0]["parameters"], (Json{{"placement", "int_revive"}, {"level", "0"}}));
    // The advert line has no fixed place among the lines, so all of them are searched for one that
    // names the network as "MAX".
    bool maxNamed = false;
    for (const auto& line : rewarded)
        if (line["service"] == "gameanalytics" && line["event"] == "ad")
            maxNamed = maxNamed || line["parameters"]["sdk"] == "MAX";
    EXPECT_TRUE(maxNamed);
    EXPECT_EQ(UserInfo::WatchedInterstitialCount(), 1);
    // LogRewardedVideoShownEvent was called twice, yet the count is 1 because the call inside the
    // window was dropped.
    EXPECT_EQ(UserInfo::WatchedRewardedCount(), 1);
}

// Setting the user properties already sends the first launch events, so the direct call that
// follows must write nothing.
TEST_F(AnalyticsTest, FirstLaunchEventsGoOncePerInstallation) {
    AnalyticsManager::SetUserPropertiesEvent(3);
    auto names = Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "bytebrew launch_first_time"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "gameanalytics design"), 1);
    AnalyticsManager::LogFirstLaunchEvent();
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AnalyticsTest, RevenueAddsUpToTheThresholdAndStartsAgain) {
    RemoteConfig::taichiEventValue = 0.5;
    // The sum goes 0.2, 0.4, 0.6. Only the third call passes 0.5, so one event is sent. It carries
    // the whole sum of 0.6 rather than the threshold, and the stored sum returns to "0".
    for (int i = 0; i < 3; ++i) RevenueEventsManager::CheckTaichiEvent(0.2);
    EXPECT_EQ(GlobalPrefs::TaichiEventValue(), "0");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "custom_ad_impression");
    EXPECT_NEAR(lines[0]["parameters"]["value"].get<double>(), 0.6, 1e-9);
    // The running sum is stored as text. A text that is no number counts as zero, so adding 0.1
    // leaves "0.1" instead of failing.
    GlobalPrefs::SetTaichiEventValue(" not a number ");
    RevenueEventsManager::CheckTaichiEvent(0.1);
    EXPECT_EQ(GlobalPrefs::TaichiEventValue(), "0.1");
}

TEST_F(AnalyticsTest, AnImpressionOfTheAlwaysStartedNetworkReportsItsRevenueEverywhere) {
    // The placement is stored before the report because the interstitial's revenue line takes its
    // ad_placement from there.
    GlobalPrefs::SetAdPlacement("int_retry_level");
    RevenueEventsManager::ReportRevenue_Admob({1500, "EUR"}, {"unit-inter", AdFormat::Interstitial});
    const auto lines = Lines();
    std::vector<std::string> names;
    for (const auto& line : lines)
        names.push_back(line["service"].get<std::string>() + " " + line["event"].get<std::string>());
    // One impression writes five lines, three of them for Adjust. The checks below pick their
    // lines by this order.
    EXPECT_EQ(names, (std::vector<std::string>{"firebase ad_impression", "appmetrica ad_impression", "adjust event",
                                               "adjust ad_revenue", "adjust event"}));
    // The amount comes in millionths, so 1500 is 0.0015. The expected value is divided as float
    // and then widened, since a division in double would differ by more than EXPECT_DOUBLE_EQ
    // allows.
    EXPECT_DOUBLE_EQ(lines[0]["parameters"]["value"].get<double>(), double(1500.f / 1000000.f));
    // The same format goes out under a different name for each service: "Admob_Interstitial" to
    // Firebase, "INTERSTITIAL" to AppMetrica.
    EXPECT_EQ(lines[0]["parameters"]["ad_format"], "Admob_Interstitial");
    EXPECT_EQ(lines[1]["parameters"]["ad_format"], "INTERSTITIAL");
    EXPECT_EQ(lines[1]["parameters"]["ad_placement"], "int_retry_level");
    EXPECT_EQ(lines[2]["parameters"]["adjust_event_name"], "ad_impression");
    EXPECT_EQ(lines[2]["parameters"]["ab_test_group_name"], RemoteConfig::ab_test_group);
    // The stored placement is still "int_retry_level" here, but a banner reports "banner" instead.
    // Index 1 is the AppMetrica line again.
    RevenueEventsManager::ReportRevenue_Admob({10, "USD"}, {"unit-banner", AdFormat::Banner});
    EXPECT_EQ(Lines()[1]["parameters"]["ad_placement"], "banner");
}

TEST_F(AnalyticsTest, EarningsAndSpendingsBecomeGameDataEvents) {
    // No frame runs between adding the controller and the event, so it must be listening as soon
    // as it is added.
    SceneManager::CreateNode("tracking").Add<CurrencyTrackingController>();
    EventManager::OnAssetEarn.Invoke(GameEnum::AssetType::Coins, 5, "Ad_Break", "Free");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // Level and amount are expected as text, "1" and "5", so a change to numbers would fail the
    // comparison.
    EXPECT_EQ(lines[0]["parameters"], (Json{{"token", RevenueEventsManager::adjustGameDataAndroid},
                                            {"adjust_event_name", "earn_asset"},
                                            {"level", "1"},
                                            {"asset", "Coins"},
                                            {"amount", "5"},
                                            {"source", "Ad_Break"},
                                            {"type", "Free"},
                                            {"ab_test_group_name", RemoteConfig::ab_test_group}}));
    LevelBoosterObserver boosters;
    // Three quantities are given for four reported boosters. They are matched by position: 1 for
    // add_hole, 0 for break_object, 2 for clear_holes, and the last one is reported as 0. Unlike
    // level and progress, these go out as numbers.
    boosters.boosterQuantitiesUsed = {1, 0, 2};
    WendrelTracking::TrackLevelLose(4, 0.5f, boosters, "time");
    EXPECT_EQ(Lines()[0]["parameters"], (Json{{"level", "4"},
                                              {"progress", "0.5"},
                                              {"add_hole_booster_used", 1},
                                              {"break_object_booster_used", 0},
                                              {"clear_holes_booster_used", 2},
                                              {"unlock_screw_box_booster_used", 0},
                                              {"reason", "time"}}));
}

TEST_F(AnalyticsTest, AHighRatingRequestsAndLaunchesTheStoresReview) {
    auto& review = SceneManager::CreateNode("review").Add<InAppReviewManager>();
    EventManager::DoFireRateApp();
    // The request and the launch are given a second of frames to run one after the other.
    Seconds(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"review request_flow", "review launch_flow"}));
    // The review info is no longer held once the flow has been launched.
    EXPECT_EQ(review.PlayReviewInfo(), nullptr);
}

TEST_F(AnalyticsTest, AStoreThatDeclinesLaunchesNothing) {
    TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "Services");
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before the roots change and StandIns::Reload runs.
    std::ofstream(assets.Path() / "Services/stand_ins.json") << R"({"review": {"requestError": 1}})";
    Assets::SetRoots(assets.Path());
    StandIns::Reload();
    SceneManager::CreateNode("review").Add<InAppReviewManager>();
    EventManager::DoFireRateApp();
    Seconds(1);
    // The failed request is still journalled, but no launch line may follow it.
    EXPECT_EQ(Names(), std::vector<std::string>{"review request_flow"});
}

// The last element becomes the value and those before it become nested keys. An empty path gives
// an empty text, not "{}".
TEST(AppmetricaAnalyticsTest, APathBecomesNestedJson) {
    EXPECT_EQ(AppmetricaAnalytics::PathJson({"level_5", "Start"}), R"({"level_5":"Start"})");
    EXPECT_EQ(AppmetricaAnalytics::PathJson({"a", "b", "c"}), R"({"a":{"b":"c"}})");
    EXPECT_EQ(AppmetricaAnalytics::PathJson({}), "");
}

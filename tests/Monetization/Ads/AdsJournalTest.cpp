// What the adverts leave in the analytics journal: the exact events of one interstitial, one rewarded view, a refusal
// by memory, a removed-ads player, and the time-out, on the stepped clock.

#include <nlohmann/json.hpp>

#include "Kit/Ads/AdsState.h"
#include "Monetization/Ads/AdsFixture.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Platform/JournalLines.h"
#include "Platform/Services/AnalyticsJournal.h"

namespace {

using namespace ads_test;
using Placement = AdsManager::AdsPlacement;

class AdsJournalTest : public AdsTest {
protected:
    /// The journal's lines since the last call, as "service event detail" where a detail says what acted.
    std::vector<std::string> Journal() {
        std::vector<std::string> lines;
        for (const auto& line : JournalLinesSince(folder.Path() / "data" / AnalyticsJournal::kFile, _read)) {
            std::string entry = line["service"].get<std::string>() + " " + line["event"].get<std::string>();
            const auto& p = line["parameters"];
            if (p.contains("action"))
                entry += " " + p["action"].get<std::string>() + " " + p["type"].get<std::string>();
            if (p.contains("name")) entry += " " + p["name"].get<std::string>();
            lines.push_back(entry);
        }
        return lines;
    }
    bool Call(int& runs) {
        return ads->CallInterstitial(
            Placement::int_level_complete, [&runs] { ++runs; }, false);
    }
    int _read = 0;
};

}  // namespace

TEST_F(AdsJournalTest, AnInterstitialIsTriedShownAndCountedOnce) {
    Started();
    Journal();
    Time::ShiftWall(200);
    int runs = 0;
    ASSERT_TRUE(Call(runs));
    Run(1);
    ASSERT_TRUE(AdvertSdkStandIn::CloseShowing());
    Run(0.1);
    const auto lines = Journal();
    const std::vector<std::string> expected{
        "gameanalytics ad Request Interstitial",
        "gameanalytics ad Loaded Interstitial",
        "bytebrew ads_interstitial_shown",
        "bytebrew ad",
        "gameanalytics design ads_interstitial_shown:int_level_complete:MaxAdNetwork",
        "gameanalytics ad Show Interstitial",
        "firebase inter_watched_1",
    };
    for (const auto& line : expected) EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "firebase inter_watched_1"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "facebook inter_watched_1"), 0) << "its SDK never started here";
    EXPECT_EQ(runs, 1);

    // Too soon after it, and for a player who removed adverts, nothing is tried and nothing reported.
    EXPECT_FALSE(Call(runs));
    Time::ShiftWall(200);
    AdsState::SetRemoveAds(true);
    EXPECT_FALSE(Call(runs));
    EXPECT_TRUE(Journal().empty());
}

TEST_F(AdsJournalTest, ARewardedViewIsCountedOnlyWhenWatched) {
    Started();
    Journal();
    ads->ShowRewardedAd("revive", [](bool) {});
    Run(1);
    AdvertSdkStandIn::CloseShowing();  // before its reward
    Run(2);
    auto lines = Journal();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "gameanalytics ad Request RewardedVideo"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "firebase rewarded_watched_1"), 0);
    Run(3);
    ads->ShowRewardedAd("revive", [](bool) {});
    Run(3.2);
    AdvertSdkStandIn::CloseShowing();
    Run(1);
    lines = Journal();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "firebase rewarded_watched_1"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "gameanalytics ad Show RewardedVideo"), 1);
}

TEST_F(AdsJournalTest, ShortOfMemoryNothingIsAskedOrReported) {
    Started({}, 50L * 1024);
    Journal();
    Time::ShiftWall(200);
    int runs = 0;
    EXPECT_FALSE(Call(runs));
    ads->ShowRewardedAd("revive", [&runs](bool) { ++runs; });
    Run(5);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(Journal().empty());
}

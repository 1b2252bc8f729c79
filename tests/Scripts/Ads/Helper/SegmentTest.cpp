// The segments: each block takes its remote record or falls back on the default segment's, the records' JSON member
// names, the weighted draw of a challenge's items and the places of suggestions.

#include <map>

#include "Platform/Core/Random.h"
#include "RemoteKitFixture.h"
#include "Scripts/Ads/Helper/Segment/SegmentController.h"

namespace {

using Json = nlohmann::json;

// Extends the remote fixture, so a test can serve records, fetch them and then compare the
// resulting blocks with one shared default segment.
class SegmentTest : public RemoteKitFixture {
protected:
    /// A default segment whose blocks are told apart by a value each.
    static SegmentData Defaults() {
        SegmentData data;
        data.nameSegment = "default";
        data.coreGameData.config.levelConfig.coinEndLevel = 40;
        // The revive record served in the first test leaves this member out, so reading 0 there
        // instead of 15 shows that the default block was not merged in.
        data.reviveData.config.timeAddedReviveVideo = 15;
        data.adsData.config.banner.minimumLevel = 7;
        data.saleData.config.noelSalePack.level_unlock = 12;
        data.challengeData.config.royalPass.timeLife = 3600;
        data.notificationData.config.comeBackSeconds = 86400;
        return data;
    }
};

}  // namespace

TEST_F(SegmentTest, EachBlockTakesItsRemoteRecordOrTheDefaultSegments) {
    // Each block travels as a string holding JSON of its own, while current_segment is a plain
    // number. The ads record is well-formed JSON with text where an integer belongs, so it fails
    // on conversion and not on parsing.
    Serve({{"current_segment", 3},
           {"revive_config_segment", R"({"isOnVideoRevive": true, "reviveData": {"timeAddedRevive": 30}})"},
           {"ads_config", R"({"banner": {"minimumLevel": "five"}})"},
           {"challenge_config", R"({"royalPass": {"is_active": true, "percentSpawnItems": [{"numItemSpawn": 2}]}})"}});
    // Has to come before Init: a key that has not been fetched and activated is unknown, and its
    // block would take the default.
    FetchAndActivate();
    const SegmentData defaults = Defaults();
    SegmentData segment;
    segment.Init(defaults, 0);

    // The served 3 comes back although Init was given 0.
    EXPECT_EQ(SegmentController::CurrentSegment(), 3);
    EXPECT_TRUE(segment.reviveData.config.isOnVideoRevive);
    EXPECT_EQ(segment.reviveData.config.reviveData.timeAddedRevive, 30);
    EXPECT_EQ(segment.reviveData.config.timeAddedReviveVideo, 0);  // the remote record replaces the whole block
    EXPECT_TRUE(segment.challengeData.config.royalPass.IsActive());
    EXPECT_EQ(segment.challengeData.config.royalPass.percentSpawnItems.at(0).numItemSpawn, 2);
    // An unreadable record falls back, and says why.
    EXPECT_EQ(segment.adsData.config.banner.minimumLevel, 7);
    // Only the fixed part of the message is compared; the library's own wording after "exception:
    // " is left open.
    EXPECT_TRUE(Logged(errors, "GetJsonConfig AdsDataConfig , key ads_config, exception: "));
    // Blocks without a remote record are the default segment's.
    EXPECT_EQ(segment.coreGameData.config.levelConfig.coinEndLevel, 40);
    EXPECT_EQ(segment.saleData.config.noelSalePack.level_unlock, 12);
    EXPECT_EQ(segment.notificationData.config.comeBackSeconds, 86400);
    // Defaults() never touches this list, so the eight entries are the ones a newly made
    // SegmentData already holds.
    EXPECT_EQ(segment.coreGameData.config.bootsConfig.size(), 8u);
}

TEST_F(SegmentTest, TheControllerKeepsEachSegmentAsItsOwnFallbackAndServesTheFirst) {
    // The saved 2 must not show through: the check after Init expects 0.
    Preferences::SetInt("current_segment", 2);
    Node& node = SceneManager::CreateNode("Segments");
    auto& controller = node.Add<SegmentController>();
    // Before Init, with no segments in the list, the result is null, so an early caller has to
    // allow for that.
    EXPECT_EQ(controller.GetCurrentSegment(), nullptr);
    controller.segments = {Defaults(), Defaults()};
    controller.segments[1].nameSegment = "payers";
    controller.segments[1].adsData.config.banner.minimumLevel = 20;
    // Nothing was served, so every block falls back. The 7 and 20 below stay apart only because
    // each segment is its own default; one shared default would make them equal.
    controller.Init();
    EXPECT_EQ(SegmentController::CurrentSegment(), 0);  // no key is known: the remote default
    EXPECT_EQ(controller.segments[0].adsData.config.banner.minimumLevel, 7);
    EXPECT_EQ(controller.segments[1].adsData.config.banner.minimumLevel, 20);
    SegmentController::SetCurrentSegment(1);
    // Selecting 1 does not move the result. The pointer leads into the controller's own list, so
    // replacing or growing that list can leave it dangling.
    EXPECT_EQ(controller.GetCurrentSegment(), &controller.segments[0]);
}

TEST_F(SegmentTest, BlocksAreLoggedInOrderAsJsonThatReadsBack) {
    SegmentData segment = Defaults();
    // Each pair is numItemSpawn, then weight. The 3 is looked up in the logged JSON and the 0.5
    // after the round trip.
    segment.challengeData.config.weeklyChallenge.percentSpawnItems = {{1, 0.5f}, {3, 2}};
    segment.saleVideoData.config.videoGirl.str_start_date = "2027-12-20";
    // Drops what was logged during set-up, so that the lines counted below come from ToJsonConfig
    // alone.
    infos.clear();
    segment.ToJsonConfig();
    const std::vector<std::string> keys = {
        "core_game_config_segment", "revive_config_segment", "ads_config",   "sale_config",
        "sale_video_config",        "challenge_config",      "skill_config", "notifications_config",
        "sugget_buyer_config",      "sugget_buy_item_config"};
    // Stops the test on a mismatch, because the loop indexes infos by the position of the key.
    ASSERT_EQ(infos.size(), keys.size());
    std::map<std::string, Json> blocks;
    for (size_t i = 0; i < keys.size(); ++i) {
        // rfind with position 0 is a starts-with test. The JSON follows the key and one space: for
        // ads_config, 10 characters long, it begins at index 11.
        ASSERT_EQ(infos[i].rfind(keys[i] + " ", 0), 0u) << infos[i];
        blocks[keys[i]] = Json::parse(infos[i].substr(keys[i].size() + 1));
    }
    EXPECT_EQ(blocks["core_game_config_segment"]["levelConfig"]["coinEndLevel"], 40);
    EXPECT_EQ(blocks["ads_config"]["banner"]["minimumLevel"], 7);
    EXPECT_EQ(blocks["ads_config"]["interstitials"].count("minimumLevel"), 1u);
    const Json& weekly = blocks["challenge_config"]["weeklyChallenge"];
    EXPECT_EQ(weekly["percentSpawnItems"][1]["numItemSpawn"], 3);
    EXPECT_EQ(weekly.count("is_video_x_reward"), 1u);  // the window's members sit beside the challenge's own
    EXPECT_EQ(blocks["sale_video_config"]["videoGirl"]["str_start_date"], "2027-12-20");

    // What one block writes, the remote key of that block reads back.
    Serve({{"challenge_config", blocks["challenge_config"].dump()}});
    // The round trip ends in a newly made ChallengeConfig, so the two items found in it can only
    // have come from the served text.
    FetchAndActivate();
    ChallengeConfig read;
    ASSERT_TRUE(RemoteConfigController::GetJsonConfig("challenge_config", read));
    EXPECT_EQ(read.weeklyChallenge.percentSpawnItems.size(), 2u);
    EXPECT_FLOAT_EQ(read.weeklyChallenge.percentSpawnItems[0].weight, 0.5f);
}

TEST_F(SegmentTest, ItemsAreDrawnByWeight) {
    // A fixed seed makes the 8000 draws repeat from run to run, so the tolerance below cannot fail
    // by chance now and then.
    Random::Seed(3);
    ChallengeConfigData challenge;
    challenge.percentSpawnItems = {{2, 1}, {5, 3}};
    constexpr int kDraws = 8000;
    int twos = 0;
    for (int i = 0; i < kDraws; ++i) {
        const int drawn = challenge.GetNumItemSpawn();
        ASSERT_TRUE(drawn == 2 || drawn == 5) << drawn;
        twos += drawn == 2;
    }
    // The weights 1 and 3 add up to 4, so the 2 is due in 1/4 of the draws. The standard deviation
    // of that share is about 0.005, which makes 0.02 roughly four of them.
    EXPECT_NEAR(double(twos) / kDraws, 0.25, 0.02);

    challenge.percentSpawnItems = {{4, 0}, {9, 0}};  // every draw is the total itself
    // With a total weight of 0 the first entry is taken.
    EXPECT_EQ(challenge.GetNumItemSpawn(), 4);
    challenge.percentSpawnItems.clear();
    EXPECT_EQ(challenge.GetNumItemSpawn(), 0);
}

TEST_F(SegmentTest, SuggestionsComeFromTheirPlace) {
    SuggetBuyerInGameConfig config;
    config.suggetStartLevel.level_unlock = 1;
    config.suggetEndLevel.level_unlock = 2;
    config.suggetOnPopup.level_unlock = 3;
    EXPECT_EQ(config.GetConfigType(TypePlaceSugget::StartLevel).level_unlock, 1);
    EXPECT_EQ(config.GetConfigType(TypePlaceSugget::EndLevel).level_unlock, 2);
    EXPECT_EQ(config.GetConfigType(TypePlaceSugget::OnPopup).level_unlock, 3);
    // A value outside the three places above gets the start-level suggestion.
    EXPECT_EQ(config.GetConfigType(TypePlaceSugget(7)).level_unlock, 1);
}

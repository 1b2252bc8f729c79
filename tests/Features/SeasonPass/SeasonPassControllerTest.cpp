// The season's own rules: keys from won levels and the tiers they reach, claims, the badge, and the month's
// rollover that keeps what was reached and not claimed as gifts, across launches and years.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Features/EconomyFixture.h"
#include "Features/SeasonPass/SeasonPassController.h"
#include "Features/SeasonPass/SeasonPassData.h"
#include "Features/SeasonPass/SeasonPassGifts.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Core/Data.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/UserData.h"

namespace {
using GameEnum::LevelDifficulty;
constexpr int kStartLevel = 16;

SeasonPassRewardEntry Coins(int value, int keys = 2) { return {RewardType::Coins, "coin", value, false, {}, keys}; }
SeasonPassRewardEntry Hammer(int value, int keys = 2) { return {RewardType::Hammer, "hammer", value, false, {}, keys}; }
SeasonPassRewardEntry Chest(std::vector<SeasonPassRewardEntry> contents, int keys = 2) {
    return {RewardType::Chest, "chest", 1, false, std::move(contents), keys};
}

class SeasonPassControllerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        RemoteConfig::seasonPassStartLevel = kStartLevel;
        UserData::SetCurrentLevel(kStartLevel);
        // Tiers 0 to 3: coins, a hammer, a chest of coins and a hammer, coins; gold the same at twice the value.
        data =
            SeasonPassData::FromEntries({Coins(100, 4), Hammer(1, 4), Chest({Coins(50), Hammer(1)}, 4), Coins(30, 4)},
                                        {Coins(200), Hammer(2), Chest({Coins(100), Hammer(2)}), Coins(60)});
        using namespace EventManager;
        OnShowView += {&log, "show", [this](const UIViewDataModel& m) {
                           shown.push_back(m.ViewId);
                           giftsWhenShown.push_back(Constants::UnclaimedGiftsAvailable());
                       }};
        OnGiveSeasonPassReward += {&log, "give", [this](RewardType type, int value, bool, const Sprite*) {
                                       given.push_back({type, value});
                                   }};
        OnChestRewarded += {&log, "chest", [this](std::vector<SeasonPassRewards> contents, const Sprite*) {
                                chests.push_back(int(contents.size()));
                            }};
    }

    /// A launch of the game at `now`: a new controller that starts as the menu scene does.
    SeasonPassController& Launch(DateTime now) {
        if (controller) Destroy(controller->node());
        StepFrames(1);
        Time::Reset(now);
        controller = &SceneManager::CreateNode("SeasonPass").Add<SeasonPassController>();
        controller->seasonPassData = &data;
        StepFrames(1);
        return *controller;
    }
    void Win(LevelDifficulty difficulty) {
        lives.levelDifficulties.assign(size_t(UserData::CurrentLevel()), difficulty);
        EventManager::DoFireLevelComplete();
    }
    static int Sum(const std::vector<SeasonPassRewards>& rewards, RewardType type) {
        int sum = 0;
        for (const auto& r : rewards)
            if (r.rewardType == type) sum += r.rewardValue;
        return sum;
    }

    struct Given {
        RewardType type;
        int value;
    };
    SeasonPassData data;
    // A handle: a case of a table starts on a new scene, where the last case's controller has gone.
    Handle<SeasonPassController> controller;
    Tracked log;
    std::vector<Views> shown;
    std::vector<bool> giftsWhenShown;
    std::vector<Given> given;
    std::vector<int> chests;
};

// Wins earn 1, 2 or 3 keys by difficulty; reaching the tier's need moves one tier on and carries the surplus, and
// a single win never reaches two tiers however many keys it leaves. Below the start level nothing counts.
TEST_F(SeasonPassControllerTest, WinsEarnKeysAndReachOneTierAtMost) {
    struct Case {
        LevelDifficulty difficulty;
        int keysBefore, keysNeeded, level;
        int keysAfter, tiersAfter;
    };
    for (const Case c :
         {Case{LevelDifficulty::Normal, 0, 4, kStartLevel, 1, 1}, Case{LevelDifficulty::Hard, 1, 4, kStartLevel, 3, 1},
          Case{LevelDifficulty::VeryHard, 3, 4, kStartLevel, 2, 2},
          Case{LevelDifficulty::VeryHard, 0, 1, kStartLevel, 2, 2},
          Case{LevelDifficulty::VeryHard, 3, 4, kStartLevel - 1, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << int(c.difficulty) << " keys " << c.keysBefore);
        SetUp();
        for (auto& tier : data.seasonPassRewardsFree) tier.goldenKeysPerTier = c.keysNeeded;
        Launch(DateTime::FromCivil(2027, 3, 10, 9));
        UserData::SetCurrentLevel(c.level);
        Constants::SetSeasonPassKeysCollected(c.keysBefore);
        Win(c.difficulty);
        EXPECT_EQ(Constants::SeasonPassKeysCollected(), c.keysAfter);
        EXPECT_EQ(Constants::SeasonPassTiersCompleted(), c.tiersAfter);
        EXPECT_EQ(Constants::TierCompletedAnimation(), c.tiersAfter > 1);
        EXPECT_EQ(Constants::ShowKeyAnimation(), c.level >= kStartLevel);
        TearDown();
    }
}

// Past the last tier, wins still count against the last tier's need, but neither the badge nor the progress reads
// past the table.
TEST_F(SeasonPassControllerTest, PastTheLastTierTheBadgeStopsAtTheTable) {
    Launch(DateTime::FromCivil(2027, 3, 10, 9));
    EXPECT_EQ(SeasonPassController::GetRedeemableRewardCount(), 1) << "the start tier's free reward, on day one";
    Constants::SetGoldSeasonPassActivated(true);
    EXPECT_EQ(SeasonPassController::GetRedeemableRewardCount(), 2);
    Constants::SetSeasonPassTiersCompleted(9);
    Constants::SetSeasonPassKeysCollected(3);
    Win(LevelDifficulty::Normal);
    EXPECT_EQ(Constants::SeasonPassTiersCompleted(), 10);
    EXPECT_EQ(SeasonPassController::GetRedeemableRewardCount(), 8);
    EXPECT_FLOAT_EQ(SeasonPassController::GetTierProgressCount(), 0.f);
}

// A claim is recorded before it is paid and a second one is refused, on both tracks; a chest goes out as its
// contents.
TEST_F(SeasonPassControllerTest, EachRewardIsClaimedOnce) {
    Launch(DateTime::FromCivil(2027, 3, 10, 9));
    for (int i = 0; i < 2; ++i) {
        EventManager::DoFireRequestSeasonPassReward(0);
        EventManager::DoFireRequestGoldSeasonPassReward(0);
        EventManager::DoFireRequestSeasonPassReward(2);
    }
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[0].value, 100);
    EXPECT_EQ(given[1].value, 200);
    EXPECT_EQ(chests, std::vector<int>{2});
    EXPECT_TRUE(Constants::IsFreeSeasonPassRewardClaimed(0));
    EXPECT_TRUE(Constants::IsGoldSeasonPassRewardClaimed(0));
}

// The first season on a device starts silently, even below the start level; the next month at the start level
// shows the season-change popup and starts over. A clock set back before the season began changes nothing.
TEST_F(SeasonPassControllerTest, SeasonsStartSilentlyAndChangeWithTheMonth) {
    UserData::SetCurrentLevel(3);
    Launch(DateTime::FromCivil(2027, 3, 10, 9));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(Constants::IsFirstSeasonPass());
    EXPECT_EQ(Constants::SeasonPassStartDate(), DateTime::FromCivil(2027, 3, 1));
    EXPECT_EQ(Constants::SeasonPassEndDate(), DateTime::FromCivil(2027, 3, 31, 23, 59, 59));

    UserData::SetCurrentLevel(kStartLevel);
    Constants::SetSeasonPassTiersCompleted(3);
    Constants::SetFreeSeasonPassRewardClaimed(0, true);
    Launch(DateTime::FromCivil(2027, 2, 20, 9));  // set back a month
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Constants::SeasonPassTiersCompleted(), 3);
    EXPECT_TRUE(Constants::IsFreeSeasonPassRewardClaimed(0));

    Launch(DateTime::FromCivil(2027, 4, 2, 9));
    EXPECT_EQ(shown, std::vector<Views>{Views::SeasonPassReset});
    EXPECT_EQ(giftsWhenShown, std::vector<bool>{true}) << "the popup opens knowing of the gifts";
    EXPECT_EQ(Constants::SeasonPassTiersCompleted(), 1);
    EXPECT_EQ(Constants::SeasonPassKeysCollected(), 0);
    EXPECT_FALSE(Constants::IsFreeSeasonPassRewardClaimed(0));
    EXPECT_EQ(Constants::SeasonPassEndDate(), DateTime::FromCivil(2027, 4, 30, 23, 59, 59));
}

// Reached, unclaimed rewards become gifts at the rollover: chests give their contents, equal rewards merge, gold
// counts only with the gold track. A second rollover before they are collected adds to them, over a year's end
// and a relaunch, and the gifts read back from their file.
TEST_F(SeasonPassControllerTest, UnclaimedRewardsMergeIntoGiftsAcrossRollovers) {
    Launch(DateTime::FromCivil(2027, 12, 5, 9));  // the device's first season
    Constants::SetSeasonPassTiersCompleted(4);
    Constants::SetFreeSeasonPassRewardClaimed(1, true);
    Constants::SetGoldSeasonPassActivated(true);
    Constants::SetGoldSeasonPassRewardClaimed(3, true);

    Launch(DateTime::FromCivil(2028, 1, 1, 0, 0, 1));
    ASSERT_TRUE(Constants::UnclaimedGiftsAvailable());
    EXPECT_EQ(Sum(controller->UnclaimedFreeRewards(), RewardType::Coins), 100 + 50 + 30);
    EXPECT_EQ(Sum(controller->UnclaimedFreeRewards(), RewardType::Hammer), 1);
    EXPECT_EQ(controller->UnclaimedFreeRewards().size(), 2u) << "coins of several tiers merge into one entry";
    EXPECT_EQ(Sum(controller->UnclaimedGoldRewards(), RewardType::Coins), 200 + 100);
    EXPECT_EQ(Sum(controller->UnclaimedGoldRewards(), RewardType::Hammer), 2 + 2);
    EXPECT_FALSE(Constants::GoldSeasonPassActivated());

    // January: one tier reached and left, no gold; the gifts of December wait uncollected.
    Constants::SetSeasonPassTiersCompleted(2);
    Launch(DateTime::FromCivil(2028, 2, 3, 9));
    EXPECT_EQ(Sum(controller->UnclaimedFreeRewards(), RewardType::Coins), 180 + 100);
    EXPECT_EQ(Sum(controller->UnclaimedFreeRewards(), RewardType::Hammer), 1 + 1);
    EXPECT_EQ(Sum(controller->UnclaimedGoldRewards(), RewardType::Coins), 300);

    Launch(DateTime::FromCivil(2028, 2, 4, 9));
    EXPECT_EQ(Sum(controller->UnclaimedFreeRewards(), RewardType::Coins), 280) << "read back from the file";
    EXPECT_EQ(Sum(controller->UnclaimedGoldRewards(), RewardType::Hammer), 4);
    ASSERT_FALSE(controller->UnclaimedFreeRewards().empty());
    EXPECT_EQ(controller->UnclaimedFreeRewards()[0].rewardIcon, nullptr) << "icons are not stored";
}

// A gifts file that is damaged, cut short or of the wrong shape reads as none: the game goes on, the file is kept
// aside, and the flag still says gifts are owed.
TEST_F(SeasonPassControllerTest, ADamagedGiftsFileReadsAsNone) {
    for (const std::string& text : std::vector<std::string>{
             "{\"unclaimedFreeRewards\": [{\"rewardType\": 0, \"rewardVal", "[]", "{\"unclaimedFreeRewards\": 5}",
             "{\"unclaimedFreeRewards\": [{\"rewardType\": 42, \"rewardValue\": 1, \"isTimed\": false}],"
             " \"unclaimedGoldRewards\": []}",
             std::string(5000, '[')}) {
        SCOPED_TRACE(text.substr(0, 40));
        SetUp();
        Constants::SetUnclaimedGiftsAvailable(true);
        std::ofstream(SeasonPassGifts::Path()) << text;
        Launch(DateTime::FromCivil(2027, 3, 10, 9));
        EXPECT_TRUE(controller->UnclaimedFreeRewards().empty());
        EXPECT_TRUE(Constants::UnclaimedGiftsAvailable());
        EXPECT_FALSE(std::filesystem::exists(SeasonPassGifts::Path()));
        TearDown();
    }
}

// The file's records keep their keys in the order the game writes them, and a chest's contents come back whole.
TEST(SeasonPassGiftsFileTest, RecordsRoundTripWithTheirKeysInOrder) {
    SeasonPassRewardsSerializable hammer{int(RewardType::Hammer), 2, false, 0, {}};
    SeasonPassRewardsSerializable chest{int(RewardType::Chest), 1, false, 3, {hammer}};
    const SeasonPassRewardsListWrapper wrapper{{chest}, {hammer, hammer}};
    const std::string json = wrapper.ToJson();
    const std::vector<std::string> keys{"\"rewardType\"", "\"rewardValue\"", "\"isTimed\"", "\"goldenKeysPerTier\"",
                                        "\"chestRewards\""};
    size_t at = 0;
    for (const auto& key : keys) {
        const size_t found = json.find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " after " << at << " in " << json;
        at = found;
    }
    const auto back = SeasonPassRewardsListWrapper::FromJson(json, "test");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->unclaimedFreeRewards, wrapper.unclaimedFreeRewards);
    EXPECT_EQ(back->unclaimedGoldRewards, wrapper.unclaimedGoldRewards);
    const SeasonPassRewards reward = back->unclaimedFreeRewards.at(0).ToRewards();
    EXPECT_EQ(reward.rewardType, RewardType::Chest);
    ASSERT_EQ(reward.chestRewards.size(), 1u);
    EXPECT_EQ(reward.chestRewards[0].rewardValue, 2);
    EXPECT_EQ(SeasonPassRewardsSerializable::From(reward), chest);
}

// The shipped table is whole: 30 tiers on each track, keys for every tier, and the chests where the screen shows
// their contents.
TEST(SeasonPassDataTest, TheShippedTableIsWhole) {
    Assets::SetRoots(Assets::DefaultRoot(""));
    const SeasonPassData data = SeasonPassData::Load("Data/SeasonPassData.json");
    ASSERT_EQ(data.TierCount(), SeasonPassData::kScreenTiers);
    ASSERT_EQ(data.seasonPassRewardsGold.size(), size_t(SeasonPassData::kScreenTiers));
    for (int t = 0; t < data.TierCount(); ++t) {
        const bool chestTier = t == 9 || t == 19 || t == 29;
        EXPECT_EQ(data.seasonPassRewardsFree[size_t(t)].rewardType == RewardType::Chest, chestTier) << t;
        EXPECT_EQ(data.seasonPassRewardsGold[size_t(t)].rewardType == RewardType::Chest, chestTier) << t;
        EXPECT_GE(data.seasonPassRewardsFree[size_t(t)].goldenKeysPerTier, 1) << t;
    }
}

// A table that could not be paid as written is refused, and the fault names the field.
TEST(SeasonPassDataTest, FaultyTablesNameTheirField) {
    struct Case {
        std::vector<SeasonPassRewardEntry> free, gold;
        std::string field;
    };
    const std::vector<Case> cases{
        {{Coins(10, 0)}, {Coins(10)}, "seasonPassRewardsFree[0].goldenKeysPerTier"},
        {{Coins(10), Coins(10)}, {Coins(10)}, "seasonPassRewardsGold"},
        {{Chest({})}, {Coins(10)}, "seasonPassRewardsFree[0].chestRewards"},
        {{Coins(10)}, {Chest({Chest({Coins(1)})})}, "seasonPassRewardsGold[0].chestRewards[0].rewardType"},
        {{SeasonPassRewardEntry{RewardType::Hammer, "hammer", 1, true, {}, 2}},
         {Coins(10)},
         "seasonPassRewardsFree[0].isTimed"},
        {{Coins(0)}, {Coins(10)}, "seasonPassRewardsFree[0].rewardValue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const DataDocument document = DataDocument::Parse("{}", "SeasonPassData.json");
        EXPECT_FALSE(SeasonPassData::Check(document.Root(), c.free, c.gold));
        ASSERT_FALSE(document.Faults().empty());
        EXPECT_NE(document.Faults()[0].find(c.field), std::string::npos) << document.Faults()[0];
    }
}
}  // namespace

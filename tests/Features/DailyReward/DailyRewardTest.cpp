// The daily reward: the day check that restarts the ladder once a calendar day, the popup's slots, and claims that
// are recorded at once and paid once, even when the app is left before the reward lands.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/DailyReward/DailyRewardController.h"
#include "Features/DailyReward/DailyRewardData.h"
#include "Features/DailyReward/DailyRewardItem.h"
#include "Features/DailyReward/DailyRewardLayout.h"
#include "Features/DailyReward/DailyRewardView.h"
#include "Features/ViewsFixture.h"
#include "Kit/Configurations/DataAssets.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/Utility/InvariantText.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/MainMenu/MenuFeatureSources.h"

namespace {

const DailyReward kCoins{"coin", 50, RewardType::Coins, false};
const DailyReward kHammers{"hammer", 3, RewardType::Hammer, false};
const DailyReward kLives{"infinity", 15, RewardType::Lives, false};
const DailyReward kRocket{"rocket", 2, RewardType::Rocket, true};

class DailyRewardTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        RegisterDailyRewardView();
        RemoteConfig::menuStartLevel = 5;
        RemoteConfig::dailyRewardStartLevel = 9;
        UserData::SetCurrentLevel(10);
        controller = &SceneManager::CreateNode("DailyRewardController").Add<DailyRewardController>();
        StepFrames(1);
        DailyRewardController::data->dailyRewards = {kCoins, kHammers, kLives, kRocket};
        EventManager::OnAssetEarn +=
            {&listener, "earn", [this](GameEnum::AssetType type, int n, std::string source, std::string item) {
                 heard.push_back(fmt::format("earn {} {} {} {}", EnumName(type), n, source, item));
             }};
        EventManager::OnPurchasedInfiniteLives += {&listener, "lives", [this](float seconds) {
                                                       heard.push_back(fmt::format("lives {}", seconds));
                                                       return 0;
                                                   }};
    }

    static void StoreLastLogin(DateTime at) {
        Preferences::SetString(DailyRewardController::kLastLoginKey, InvariantText::FromDate(at));
    }
    static float SavedCoins() {
        UserResourcesObserver::Shared().Load();
        return UserResourcesObserver::Shared().userResources.coinQuantity;
    }
    static int SavedBoosters(int index) {
        UserResourcesObserver::Shared().Load();
        return UserResourcesObserver::Shared().userResources.boosterQuantities[index];
    }
    std::vector<DailyRewardState> States(DailyRewardView& view) const {
        std::vector<DailyRewardState> states;
        for (const auto& item : view.Get<DailyRewardViewRefs>()->dailyRewardItems) states.push_back(item->CurrentState);
        return states;
    }

    DailyRewardController* controller = nullptr;
    Tracked listener;
    std::vector<std::string> heard;
};

using enum DailyRewardState;

// The day check restarts the ladder on the first look of a later date only: not on the same date, not after the
// clock was set back, not below the start level, and never with the feature or the menu switched off.
TEST_F(DailyRewardTest, TheLadderRestartsOncePerNewDate) {
    struct Case {
        const char* name;
        int level, dailyStart, menuStart;
        std::optional<double> storedDaysAgo;  // none: nothing stored
        int position;
        int count;
        bool restarts;
    };
    const DateTime now = Time::Wall();
    const Case cases[] = {
        {"first start ever", 10, 9, 5, std::nullopt, 0, 4, true},
        {"yesterday, partly claimed", 10, 9, 5, 1, 3, 4, true},
        {"late last night", 10, 9, 5, 9.5 / 24, 3, 4, true},
        {"earlier today", 10, 9, 5, 0.3, 3, 1, false},
        {"clock set back a day", 10, 9, 5, -1, 2, 2, false},
        {"below the daily start", 8, 9, 5, 1, 1, 3, false},
        {"feature off", 10, -1, 5, 1, 1, 0, false},
        {"no menu", 10, 9, -1, 1, 1, 0, false},
        {"at the menu start", 5, 3, 5, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventManager::DoFireHideAllViewsEvent();
        Preferences::DeleteKey(DailyRewardController::kLastLoginKey);
        if (c.storedDaysAgo) StoreLastLogin(now.AddDays(-*c.storedDaysAgo));
        const std::string stored = Preferences::GetString(DailyRewardController::kLastLoginKey);
        Constants::SetCurrentDailyReward(c.position);
        UserData::SetCurrentLevel(c.level);
        RemoteConfig::dailyRewardStartLevel = c.dailyStart;
        RemoteConfig::menuStartLevel = c.menuStart;

        EXPECT_EQ(MenuFeatureSources::DailyRewardsToClaim(), c.count);
        EXPECT_EQ(Constants::CurrentDailyReward(), c.restarts ? 0 : c.position);
        const std::string after = Preferences::GetString(DailyRewardController::kLastLoginKey);
        EXPECT_EQ(after != stored, c.restarts) << after;
        RunFor(0.1);
        EXPECT_FALSE(IsOpen(Views::DailyReward)) << "the popup waits a moment";
        RunFor(0.2);
        EXPECT_EQ(IsOpen(Views::DailyReward), c.restarts);
        // A second look the same day only counts.
        EXPECT_EQ(MenuFeatureSources::DailyRewardsToClaim(), c.count);
        EXPECT_EQ(Preferences::GetString(DailyRewardController::kLastLoginKey), after);
    }
}

// Claims go down the ladder in order: each ticks its slot, unlocks the next and shrinks the home screen's count, and
// once the last is claimed nothing more is paid that day, whatever answers late.
TEST_F(DailyRewardTest, ClaimsWalkTheLadderAndStopAtItsEnd) {
    Constants::SetCurrentDailyReward(0);
    StoreLastLogin(Time::Wall());
    auto& view = Open<DailyRewardView>(Views::DailyReward);
    EXPECT_EQ(States(view), (std::vector{Claim, Locked, Locked, Locked}));

    EventManager::DoFireDailyRewardClaim(kCoins);
    EXPECT_EQ(States(view), (std::vector{Claimed, Claim, Locked, Locked}));
    EXPECT_EQ(Constants::CurrentDailyReward(), 1);
    EXPECT_EQ(MenuFeatureSources::DailyRewardsToClaim(), 3);
    for (const DailyReward& reward : {kHammers, kLives, kRocket}) EventManager::DoFireDailyRewardClaim(reward);
    EXPECT_EQ(States(view), (std::vector{Claimed, Claimed, Claimed, Claimed}));
    EXPECT_EQ(MenuFeatureSources::DailyRewardsToClaim(), 0);

    RunFor(2);
    heard.clear();
    const float coins = SavedCoins();
    EventManager::DoFireDailyRewardClaim(kCoins);
    RunFor(2);
    EXPECT_FLOAT_EQ(SavedCoins(), coins);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Constants::CurrentDailyReward(), 4);

    // Shown again, the popup shows today's claims from the stored position.
    EventManager::DoFireHideViewEvent(Views::DailyReward);
    Constants::SetCurrentDailyReward(2);
    Open<DailyRewardView>(Views::DailyReward);
    EXPECT_EQ(States(view), (std::vector{Claimed, Claimed, Claim, Locked}));
}

// What each kind pays: coins after their fly-in, boosters at once (reported as one), minutes of unlimited lives
// after their hearts, and nothing for a kind the ladder does not grant.
TEST_F(DailyRewardTest, EachKindPaysItsReward) {
    StoreLastLogin(Time::Wall());
    Constants::SetCurrentDailyReward(0);
    Open<DailyRewardView>(Views::DailyReward);
    const float coins = SavedCoins();
    const int hammers = SavedBoosters(1);

    EventManager::DoFireDailyRewardClaim(kCoins);
    EXPECT_FLOAT_EQ(SavedCoins(), coins);
    EXPECT_EQ(heard, (std::vector<std::string>{"earn Coins 50 Daily_Reward Rewarded"}));
    RunFor(1.3);
    EXPECT_FLOAT_EQ(SavedCoins(), coins + 50);

    heard.clear();
    EventManager::DoFireDailyRewardClaim(kHammers);
    EXPECT_EQ(SavedBoosters(1), hammers + 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"earn Hammer 1 Daily_Reward Rewarded"}));

    heard.clear();
    EventManager::DoFireDailyRewardClaim(kLives);
    RunFor(1.2);
    EXPECT_TRUE(heard.empty());
    RunFor(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"lives 900", "earn Lives 15 Daily_Reward Rewarded"}));

    heard.clear();
    EventManager::DoFireDailyRewardClaim(kRocket);
    RunFor(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Constants::CurrentDailyReward(), 4);
    EXPECT_FLOAT_EQ(SavedCoins(), coins + 50);
}

// Leaving the app while a claimed reward is still flying in pays it at once, and only once.
TEST_F(DailyRewardTest, LeavingDuringTheFlyInKeepsTheReward) {
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        EventManager::DoFireHideAllViewsEvent();
        StoreLastLogin(Time::Wall());
        Constants::SetCurrentDailyReward(0);
        Open<DailyRewardView>(Views::DailyReward);
        const float coins = SavedCoins();
        heard.clear();
        EventManager::DoFireDailyRewardClaim(kCoins);
        EventManager::DoFireDailyRewardClaim(kHammers);
        EventManager::DoFireDailyRewardClaim(kLives);
        RunFor(0.3);
        if (quit) {
            Engine::Quit();
        } else {
            Engine::SetPaused(true);
            Engine::SetPaused(false);
        }
        EXPECT_FLOAT_EQ(SavedCoins(), coins + 50);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "lives 900"), 1);
        RunFor(2);
        EXPECT_FLOAT_EQ(SavedCoins(), coins + 50);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "lives 900"), 1);
    }
}

// A slot shows its reward's picture and amount, with "x" for boosters, and its bar only when it has one.
TEST_F(DailyRewardTest, SlotsShowTheirRewards) {
    StoreLastLogin(Time::Wall());
    auto& view = Open<DailyRewardView>(Views::DailyReward);
    const auto& items = view.Get<DailyRewardViewRefs>()->dailyRewardItems;
    ASSERT_EQ(items.size(), 4u);
    const std::vector<std::string> amounts{"50", "x3", "15", "2"};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->txtAmount->GetText(), amounts[i]);
        EXPECT_EQ(items[i]->progressUp->ActiveSelf(), !items[i]->dailyReward.hideBar);
    }
    EXPECT_EQ(items[0]->Placement(), "rv_daily_reward_Coins");
}

// The shipped ladder loads without a fault; a broken one names the file and the field.
TEST(DailyRewardDataTest, TheLadderIsChecked) {
    DailyRewardData shipped;
    Assets::SetRoots(Assets::DefaultRoot(""));
    EXPECT_TRUE(DataAssets::Read(DailyRewardData::kResource, shipped));
    EXPECT_GE(shipped.dailyRewards.size(), 5u);

    DailyRewardData broken;
    DataDocument document =
        DataDocument::Parse(R"({"dailyRewards": [{"sp": "no-such-icon", "amount": 0}]})", "Data/DailyRewardData.json");
    broken.dailyRewards = {{"no-such-icon", 0, RewardType::Coins, false}};
    broken.CheckLoaded(document.Root());
    const auto& faults = document.Faults();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("dailyRewards[0].amount"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("dailyRewards[0].sp"), std::string::npos) << faults[1];
}

}  // namespace

// What a claimed reward pays and when: coins when their fly-in lands, lives as minutes of unlimited lives, the
// golden ticket's lives, timed loadout boosters, a chest's contents one after the other; and everything that is
// still to land is paid at once when the app goes to the background or quits.

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Features/EconomyFixture.h"
#include "Features/Lives/LivesController.h"
#include "Features/Lives/LivesData.h"
#include "Features/Lives/TimeBasedLivesController.h"
#include "Features/SeasonPass/SeasonPassData.h"
#include "Features/SeasonPass/SeasonPassWrapper.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Engine.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/PendingGrants.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {
using GameEnum::BoosterType;

class SeasonPassGrantsTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        lives.MaxLives = 5;
        SceneManager::CreateNode("LivesController").Add<LivesController>();
        wrapper = &SceneManager::CreateNode("SeasonPass").Add<SeasonPassWrapper>();
        StepFrames(1);
        using namespace EventManager;
        OnAssetEarn += {&log, "earn", [this](GameEnum::AssetType type, int amount, std::string source, std::string) {
                            earns.push_back({type, amount, source});
                        }};
        OnSeasonPassRewardReceived += {&log, "refresh", [this] { ++refreshes; }};
        BlockSeasonpassClaimButton += {&log, "block", [this](bool state) { blocks.push_back(state); }};
    }
    static float Coins() {
        UserResourcesObserver::Shared().Load();
        return UserResourcesObserver::Shared().userResources.coinQuantity;
    }
    static int Boosters(BoosterType type) {
        UserResourcesObserver::Shared().Load();
        return UserResourcesObserver::Shared().userResources.boosterQuantities[size_t(type)];
    }
    static float InfiniteLivesLeft() {
        return TimeBasedLivesController(LivesTimerType::InfiniteLivesTimer).RemainingTimeInfiniteLives();
    }
    static int CurrentLives() { return GamePersistentVariable::livesData->currentLives; }
    static void Give(RewardType type, int value, bool timed = false) {
        EventManager::DoFireGiveSeasonPassReward(type, value, timed, RewardIcons::For("coin"));
    }

    struct Earn {
        GameEnum::AssetType type;
        int amount;
        std::string source;
    };
    SeasonPassWrapper* wrapper = nullptr;
    Tracked log;
    std::vector<Earn> earns;
    int refreshes = 0;
    std::vector<bool> blocks;
};

// Coins are reported at once and reach the record when the fly-in lands, 1.25 s later; the rows refresh at 2.5 s.
TEST_F(SeasonPassGrantsTest, CoinsLandWithTheirFlyIn) {
    const float before = Coins();
    Give(RewardType::Coins, 150);
    ASSERT_EQ(earns.size(), 1u);
    EXPECT_EQ(earns[0].amount, 150);
    EXPECT_EQ(earns[0].source, "Season_Pass");
    RunFor(1.1);
    EXPECT_EQ(Coins(), before);
    RunFor(0.3);
    EXPECT_EQ(Coins(), before + 150);
    EXPECT_EQ(refreshes, 0);
    RunFor(1.2);
    EXPECT_EQ(refreshes, 1);
}

// Each kind pays its own store: boosters at once, lives as minutes of unlimited lives, a timed loadout booster as
// unlimited use that replaces a longer running period, and a timed freeze nothing.
TEST_F(SeasonPassGrantsTest, EachKindPaysItsStore) {
    const int hammers = Boosters(BoosterType::Hammer);
    Give(RewardType::Hammer, 2);
    EXPECT_EQ(Boosters(BoosterType::Hammer), hammers + 2);
    const int freezes = Boosters(BoosterType::FreezeTime);
    Give(RewardType::Freeze, 3, true);
    EXPECT_EQ(Boosters(BoosterType::FreezeTime), freezes);

    Give(RewardType::Lives, 30);
    RunFor(1.3);
    EXPECT_NEAR(InfiniteLivesLeft(), 1800, 2);

    Constants::InfiniteBoosters("LoadoutTime", true);
    Constants::SetInfiniteBoostersEndDate("LoadoutTime", Time::Wall().AddSeconds(3600));
    Give(RewardType::LoadoutTime, 15, true);
    EXPECT_TRUE(Constants::IsInfiniteBoosters("LoadoutTime"));
    EXPECT_NEAR(Constants::GetInfiniteBoostersEndDate("LoadoutTime").SecondsSince(Time::Wall()), 900, 1);
}

// A timed game booster is a reward the game cannot pay: each kind says so by name, in the warning players' logs
// carry, and its count stays, whether it comes alone or in a chest.
TEST_F(SeasonPassGrantsTest, TimedGameBoostersGrantNothingAndSaySo) {
    struct Case {
        RewardType type;
        BoosterType booster;
        const char* warning;
    };
    const Case cases[] = {
        {RewardType::Freeze, BoosterType::FreezeTime, "isTimed Freeze rewards are not supported yet."},
        {RewardType::Hammer, BoosterType::Hammer, "isTimed Hammer rewards are not supported yet."},
        {RewardType::Magnet, BoosterType::Magnet, "isTimed Magnet rewards are not supported yet."},
        {RewardType::Rocket, BoosterType::Rocket, "isTimed Rocket rewards are not supported yet."},
    };
    std::vector<std::string> warnings;
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        const int before = Boosters(c.booster);
        warnings.clear();
        Give(c.type, 2, true);
        std::vector<SeasonPassRewards> chest(1);
        chest[0] = {c.type, RewardIcons::For("coin"), 2, true};
        EventManager::DoFireChestRewarded(chest, RewardIcons::For("chest"));
        RunFor(3);
        EXPECT_EQ(Boosters(c.booster), before);
        EXPECT_EQ(std::ranges::count(warnings, std::string(c.warning)), 2)
            << fmt::format("{}", fmt::join(warnings, " | "));
    }
    Log::SetSink({});
}

// A golden ticket fills the lives up to 8, whatever was left; with 8 or more it adds none and still reports.
TEST_F(SeasonPassGrantsTest, AGoldenTicketFillsLivesToEight) {
    struct Case {
        int livesBefore, livesAfter, reported;
    };
    for (const Case c : {Case{3, 8, 5}, Case{8, 8, 0}}) {
        SCOPED_TRACE(c.livesBefore);
        GamePersistentVariable::livesData->currentLives = c.livesBefore;
        earns.clear();
        Give(RewardType::GoldenTicket, 1);
        RunFor(1.3);
        EXPECT_EQ(CurrentLives(), c.livesAfter);
        ASSERT_EQ(earns.size(), 1u);
        EXPECT_EQ(earns[0].amount, c.reported);
        EXPECT_EQ(config.InitialLives, 8);
    }
}

// A chest pays its contents at 0, 2 and 4 s and gives the claimed marks back at 6 s.
TEST_F(SeasonPassGrantsTest, AChestPaysItsContentsInTurn) {
    const float coins = Coins();
    const int hammers = Boosters(BoosterType::Hammer), magnets = Boosters(BoosterType::Magnet);
    std::vector<SeasonPassRewards> contents(3);
    contents[0] = {RewardType::Hammer, RewardIcons::For("hammer"), 1};
    contents[1] = {RewardType::Coins, RewardIcons::For("coin"), 40};
    contents[2] = {RewardType::Magnet, RewardIcons::For("magnet"), 2};
    EventManager::DoFireChestRewarded(contents, RewardIcons::For("chest"));
    EXPECT_EQ(blocks, std::vector<bool>{false});
    EXPECT_EQ(Boosters(BoosterType::Hammer), hammers + 1);
    RunFor(3.3);
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_EQ(Boosters(BoosterType::Magnet), magnets);
    RunFor(1);
    EXPECT_EQ(Boosters(BoosterType::Magnet), magnets + 2);
    EXPECT_EQ(blocks, std::vector<bool>{false});
    RunFor(1.8);
    EXPECT_EQ(blocks, (std::vector<bool>{false, true}));
}

// Leaving the app in the middle of a grant pays all of it at once, and nothing twice when the timers would have
// fallen due: by going to the background and by quitting.
TEST_F(SeasonPassGrantsTest, LeavingTheAppPaysWhatIsPending) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "background");
        SetUp();
        const float coins = Coins();
        const int magnets = Boosters(BoosterType::Magnet);
        std::vector<SeasonPassRewards> contents(3);
        contents[0] = {RewardType::Coins, RewardIcons::For("coin"), 40};
        contents[1] = {RewardType::Lives, RewardIcons::For("heart"), 20};
        contents[2] = {RewardType::Magnet, RewardIcons::For("magnet"), 2};
        EventManager::DoFireChestRewarded(contents, RewardIcons::For("chest"));
        StepFrames(1);
        if (quit) {
            Engine::Quit();
        } else {
            Engine::SetPaused(true);
            Engine::SetPaused(false);
        }
        EXPECT_EQ(PendingGrants::Count(), 0);
        EXPECT_EQ(CoinLedger::PendingCount(), 0);
        EXPECT_EQ(Coins(), coins + 40);
        EXPECT_EQ(Boosters(BoosterType::Magnet), magnets + 2);
        EXPECT_NEAR(InfiniteLivesLeft(), 1200, 2);
        if (!quit) {
            RunFor(7);
            EXPECT_EQ(Coins(), coins + 40);
            EXPECT_EQ(Boosters(BoosterType::Magnet), magnets + 2);
        }
        TearDown();
    }
}
}  // namespace

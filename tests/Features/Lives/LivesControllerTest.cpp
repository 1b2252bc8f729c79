#include <gtest/gtest.h>

#include "Features/EconomyFixture.h"
#include "Features/Lives/FreeLivesRefill.h"
#include "Features/Lives/LivesController.h"
#include "Features/Lives/LivesData.h"
#include "Features/Lives/TimeBasedLivesController.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Database/DatabaseManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Utility/DataUtility.h"

namespace {

constexpr auto kFreeKey = TimeBasedLivesController::kFreeLivesTimeKey;

class LivesControllerTest : public EconomyFixture {
protected:
    LivesController& StartController() {
        auto& controller = SceneManager::CreateNode("LivesController").Add<LivesController>();
        StepFrames(1);
        return controller;
    }
    static void SaveLives(int lives) {
        DataUtility::Save(GameConstants::USER_LIVES_DATA, LivesData(lives, Time::Wall()));
    }
    static int SavedLives() {
        return DataUtility::Load<LivesData>(GameConstants::USER_LIVES_DATA, LivesData(-1, {})).currentLives;
    }
    static float InfiniteLeft() {
        return TimeBasedLivesController(LivesTimerType::InfiniteLivesTimer).RemainingTimeInfiniteLives();
    }
};

// What the record holds when the controller starts: a fresh install starts full and saves at once, lives above
// the full count become five minutes of infinite lives each, and the gold pass's full count of 8 stands before
// that conversion, so its lives are not mistaken for extras.
TEST_F(LivesControllerTest, StartLoadsTheRecordAndConvertsExtraLives) {
    struct Case {
        int saved;  // -1: no record
        bool goldPass;
        int lives;
        float infiniteSeconds;
    };
    for (const Case c : {Case{-1, false, 5, 0}, Case{8, false, 5, 900}, Case{8, true, 8, 0}, Case{9, true, 8, 300},
                         Case{3, false, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << "saved " << c.saved << " gold " << c.goldPass);
        SetUp();
        Constants::SetGoldSeasonPassActivated(c.goldPass);
        if (c.saved >= 0) SaveLives(c.saved);
        StartController();
        EXPECT_EQ(SavedLives(), c.lives);
        ASSERT_TRUE(GamePersistentVariable::livesData);
        EXPECT_EQ(GamePersistentVariable::livesData->currentLives, c.lives);
        EXPECT_NEAR(InfiniteLeft(), c.infiniteSeconds, 0.1f);
        EXPECT_EQ(LivesController::IsInfiniteLives(), c.infiniteSeconds > 0);
        TearDown();
    }
}

// Spending from full lives starts the free-life countdown, spending below full leaves it, too few lives refuse
// and change nothing, and infinite lives spend nothing.
TEST_F(LivesControllerTest, SpendingLives) {
    StartController();
    EXPECT_FALSE(DatabaseManager::HasKey(kFreeKey));
    EXPECT_TRUE(EventManager::DoFireOnLivesUsedEvent(1));
    const DateTime started = DatabaseManager::GetTime(kFreeKey, {});
    EXPECT_EQ(started, Time::Wall());
    EXPECT_EQ(SavedLives(), 4);

    RunFor(5);
    EXPECT_TRUE(EventManager::DoFireOnLivesUsedEvent(1));
    EXPECT_EQ(DatabaseManager::GetTime(kFreeKey, {}), started);
    EXPECT_FALSE(EventManager::DoFireOnLivesUsedEvent(4));
    EXPECT_EQ(SavedLives(), 3);

    EventManager::DoFireBuyLivesEvent(4);
    EXPECT_EQ(SavedLives(), 7);  // bought lives may pass the full count

    EventManager::DoFirePurchasedInfiniteLivesEvent(600);
    EXPECT_EQ(SavedLives(), 5);
    EXPECT_TRUE(EventManager::DoFireOnLivesUsedEvent(5));
    EXPECT_EQ(SavedLives(), 5);
}

// Infinite lives run for the time granted in wall-clock time: a grant while they run lengthens them and keeps the
// start, one after they ran out starts again from now, and a clock set back before the start ends them.
TEST_F(LivesControllerTest, InfiniteLivesForAGrantedTime) {
    StartController();
    EventManager::DoFirePurchasedInfiniteLivesEvent(900);
    Time::ShiftWall(800);
    EXPECT_NEAR(InfiniteLeft(), 100, 0.1f);
    const DateTime start = DatabaseManager::GetTime(TimeBasedLivesController::kInfiniteLivesTimeKey, {});
    EventManager::DoFirePurchasedInfiniteLivesEvent(900);
    EXPECT_NEAR(InfiniteLeft(), 1000, 0.1f);
    EXPECT_EQ(DatabaseManager::GetTime(TimeBasedLivesController::kInfiniteLivesTimeKey, {}), start);

    Time::ShiftWall(1000.5);
    EXPECT_FALSE(LivesController::IsInfiniteLives());
    EventManager::DoFirePurchasedInfiniteLivesEvent(60);
    EXPECT_NEAR(InfiniteLeft(), 60, 0.1f);

    Time::ShiftWall(-3600);
    EXPECT_EQ(InfiniteLeft(), 0);
    EXPECT_FALSE(LivesController::IsInfiniteLives());
}

// The refill gives one life per whole delay since the countdown's start, up to the cap, restarts the countdown,
// and gives nothing on a second step at once.
TEST_F(LivesControllerTest, RefillCountsWholeDelaysUpToTheCap) {
    struct Case {
        int lives;
        double hoursAgo;
        int added;
    };
    for (const Case c : {Case{3, 2, 2}, Case{1, 1, 2}, Case{1, 24, 4}, Case{6, 5, 0}, Case{4, 0.25, 0}}) {
        SCOPED_TRACE(testing::Message() << c.lives << " lives, " << c.hoursAgo << " h");
        DatabaseManager::SetTime(kFreeKey, Time::Wall().AddSeconds(-c.hoursAgo * 3600));
        EXPECT_EQ(FreeLivesRefill::Step(c.lives), c.added);
        EXPECT_EQ(DatabaseManager::GetTime(kFreeKey, {}), Time::Wall());
        EXPECT_EQ(FreeLivesRefill::Step(c.lives + c.added), 0);
    }
}

// Lives below full with no countdown stored (an older save) get one when the controller starts, so they refill.
TEST_F(LivesControllerTest, LivesBelowFullWithoutACountdownStartOne) {
    SaveLives(2);
    StartController();
    ASSERT_TRUE(DatabaseManager::HasKey(kFreeKey));
    Time::ShiftWall(1800);
    EXPECT_EQ(FreeLivesRefill::LivesDue(2), 1);
}

// A second controller in the same run removes itself and leaves the first answering.
TEST_F(LivesControllerTest, OnlyOneControllerAnswers) {
    LivesController& first = StartController();
    StartController();
    StepFrames(1);
    EXPECT_EQ(LivesController::Instance(), &first);
    EXPECT_TRUE(EventManager::DoFireOnLivesUsedEvent(1));
    EXPECT_EQ(SavedLives(), 4);
}

}  // namespace

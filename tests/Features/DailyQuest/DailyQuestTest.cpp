// The daily quest: wins counted towards the day's goals, the progress kept across restarts on the same day and
// begun again on the next, the countdown to midnight, and the popup that shows it all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/DailyQuest/DailyQuestController.h"
#include "Features/DailyQuest/DailyQuestItem.h"
#include "Features/DailyQuest/DailyQuestLayout.h"
#include "Features/DailyQuest/DailyQuestView.h"
#include "Features/DailyQuest/DayTimer.h"
#include "Features/ViewsFixture.h"
#include "Kit/Configurations/DataAssets.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Utility/InvariantText.h"
#include "Platform/Core/Assets.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIMaterial.h"
#include "Scripts/Data/Constants.h"
#include "Theme/Icons.h"

namespace {

Quest WinQuest(int target, int count = 1) {
    Quest quest;
    quest.goal = {{QuestType::COMPLETE_LEVEL, "DailyQuest.WinLevels", 0, target}, {QuestType::FIND_CAT, "x", 0, 1}};
    quest.rewards.count = count;
    quest.rewards.icon = "chest";
    return quest;
}

class DailyQuestTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        RegisterDailyQuestView();
        // Three quests of their own: wins to 2, 3 and 4, the second goal finding a cat.
        DataAssets::Get<DailyQuestData>(DailyQuestData::kResource).quests = {WinQuest(2), WinQuest(3), WinQuest(4)};
    }
    /// Starts the quests as a launch does, after the menu scene of the last one has gone.
    DailyQuestController& Launch() {
        if (node) Destroy(*node);
        StepFrames(1);
        node = &SceneManager::CreateNode("DailyQuestController");
        auto& controller = node->Add<DailyQuestController>();
        StepFrames(1);
        return controller;
    }
    static void Win(int times) {
        for (int i = 0; i < times; ++i) EventManager::DoFireLevelComplete();
    }
    static int Progress() { return DailyQuestController::GetCurrentQuest().goal[0].currentAmount; }
    static int Target() { return DailyQuestController::GetCurrentQuest().goal[0].target; }

    Node* node = nullptr;
};

// Wins count towards the day's win goal up to its target, and reaching every goal makes the reward claimable;
// a goal of another type stays where it was.
TEST_F(DailyQuestTest, WinsCountTowardsTheDaysGoals) {
    DailyQuestController& quests = Launch();
    Win(3);
    EXPECT_EQ(Progress(), 2);
    EXPECT_EQ(Target(), 2);
    EXPECT_FALSE(Constants::DailyQuestCanBeClaimed()) << "the cat is still to find";
    EventManager::DoFireObjectFound(5);
    EXPECT_EQ(DailyQuestController::GetCurrentQuest().goal[1].currentAmount, 1);
    EXPECT_TRUE(Constants::DailyQuestCanBeClaimed());
    quests.UpdateQuestProgress(QuestType::HIT_STREAK, 1);  // no such goal today
    EXPECT_EQ(Preferences::GetInt("QuestGoalProgress0"), 2);
    EXPECT_EQ(Preferences::GetInt("QuestGoalProgress1"), 1);

    // With the reward claimed, reaching the goals again does not offer it a second time.
    Constants::SetDailyQuestRewardClaimed(true);
    Win(1);
    EXPECT_FALSE(Constants::DailyQuestCanBeClaimed());
}

// A restart on the same day (or after the clock was set back) goes on with the day's quest and its progress; the
// first start of a later day begins that day's quest from nothing: the next quest after a claimed reward, the same
// one otherwise, and the first again after the last. Nothing from yesterday can be claimed today.
TEST_F(DailyQuestTest, TheDaysQuestSurvivesRestartsAndChangesWithTheDay) {
    struct Case {
        const char* name;
        double daysLater;
        bool claimed;
        int index, progress;
    };
    const Case cases[] = {
        {"same day", 0.2, false, 1, 2},
        {"clock set back", -1, false, 1, 2},
        {"next day, not claimed", 1, false, 1, 0},
        {"next day, claimed", 1, true, 2, 0},
        {"a week on, claimed on the last quest", 7, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::DeleteAll();
        Time::Reset(DateTime::FromCivil(2027, 3, 10, 9));
        Launch();
        // The day began on the second quest (the last, for the last case) with two wins so far.
        const int start = c.index == 0 ? 2 : 1;
        Preferences::SetInt(DailyQuestController::kCurrentTaskKey, start);
        Launch();
        Win(2);
        Constants::SetDailyQuestRewardClaimed(c.claimed);
        Constants::SetDailyQuestCanBeClaimed(true);

        Time::ShiftWall(c.daysLater * 86'400);
        DailyQuestController& quests = Launch();
        EXPECT_EQ(quests.currentDailyQuest, c.index);
        EXPECT_EQ(Preferences::GetInt(DailyQuestController::kCurrentTaskKey), c.index);
        EXPECT_EQ(Progress(), c.progress);
        if (c.progress == 0) {
            EXPECT_FALSE(Constants::DailyQuestRewardClaimed());
            EXPECT_FALSE(Constants::DailyQuestCanBeClaimed());
            EXPECT_EQ(Preferences::GetInt("QuestGoalProgress0", -1), 0);
        }
    }
}

// A stored index past the quests (a shorter list shipped since) names the last quest, never one that is not there.
TEST_F(DailyQuestTest, AStoredIndexStaysInRange) {
    Launch();
    Preferences::SetInt(DailyQuestController::kCurrentTaskKey, 9);
    DailyQuestController& quests = Launch();
    EXPECT_EQ(quests.currentDailyQuest, 2);
    EXPECT_EQ(Target(), 4);
}

// The countdown reads the whole seconds left to local midnight.
TEST(DayTimerTest, TheCountdownReadsTheTimeToMidnight) {
    const struct {
        DateTime now;
        const char* reads;
    } cases[] = {
        {DateTime::FromCivil(2027, 3, 10, 23, 59, 30), "00:00:30"},
        {DateTime::FromCivil(2027, 3, 10, 23, 58, 59.5), "00:01:00"},
        {DateTime::FromCivil(2027, 3, 10, 9, 0, 0.25), "14:59:59"},
        {DateTime::FromCivil(2027, 12, 31, 0, 0, 0), "00:00:00"},
        {DateTime::FromCivil(2027, 12, 31, 0, 0, 1), "23:59:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(DayTimer::FormatRemaining(c.now), c.reads) << c.reads;
}

// The popup shows the day's goals with their progress and the time left, updated every second; its claim button
// works only once the goals are reached, plays the reward's rise and grants nothing.
TEST_F(DailyQuestTest, ThePopupShowsTheDaysQuest) {
    Launch();
    Node& timer = SceneManager::CreateNode("DayTimer");
    timer.Add<DayTimer>();
    Win(1);
    auto& view = Open<DailyQuestView>(Views::DailyQuest);
    auto& refs = *view.Get<DailyQuestViewRefs>();
    ASSERT_EQ(view.dailyQuestItems.size(), 2u);
    EXPECT_EQ(view.dailyQuestItems[0]->txtProgress->GetText(), "1/2");
    EXPECT_FALSE(view.dailyQuestItems[0]->imgCompleteTick->node().ActiveSelf());
    EXPECT_EQ(refs.txtRewardAmount->GetText(), "x1");
    const std::string before = refs.txtTimer->GetText();
    EXPECT_EQ(before, DayTimer::FormatRemaining(Time::Wall()));
    RunFor(1.05);
    EXPECT_NE(refs.txtTimer->GetText(), before);
    EXPECT_FALSE(refs.btnClaim->Interactable());
    ASSERT_FALSE(refs.imgsGreyScale.empty());
    EXPECT_EQ(refs.imgsGreyScale[0]->material, UIMaterial::GreyScale()) << "a reward out of reach is greyed";

    Win(1);
    EventManager::DoFireObjectFound(1);
    EventManager::DoFireHideViewEvent(Views::DailyQuest);
    Open<DailyQuestView>(Views::DailyQuest);
    EXPECT_EQ(view.dailyQuestItems[0]->txtProgress->GetText(), "2/2");
    EXPECT_TRUE(view.dailyQuestItems[0]->imgCompleteTick->node().ActiveSelf());
    ASSERT_TRUE(refs.btnClaim->Interactable());
    EXPECT_EQ(refs.imgsGreyScale[0]->material, nullptr) << "a reward in reach shows its colours";
    int claims = 0;
    Tracked listener;
    EventManager::OnDailyQuestRewardClaimed += {&listener, "claim", [&] { ++claims; }};
    refs.btnClaim->Click();
    refs.btnClaim->Click();
    EXPECT_EQ(claims, 1);
    RunFor(1);
    EXPECT_FALSE(refs.normal->ActiveSelf());
    EXPECT_TRUE(refs.claimed->ActiveSelf());
    EXPECT_EQ(refs.imgsGreyScale[0]->material, UIMaterial::GreyScale()) << "the claimed reward is greyed";
    EXPECT_FALSE(Constants::DailyQuestRewardClaimed());
}

// The shipped quests load without a fault.
TEST(DailyQuestDataTest, TheShippedQuestsAreChecked) {
    Assets::SetRoots(Assets::DefaultRoot(""));
    DailyQuestData shipped;
    EXPECT_TRUE(DataAssets::Read(DailyQuestData::kResource, shipped));
    EXPECT_FALSE(shipped.quests.empty());
}

}  // namespace

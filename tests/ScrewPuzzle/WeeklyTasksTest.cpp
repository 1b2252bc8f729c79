// The week's tasks: how a task finishes, and how the manager makes, keeps and reads back the week.

#include <gtest/gtest.h>

#include <vector>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Scene/Scene.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"
#include "ScrewPuzzle/Tasks/CompleteLevelTask.h"
#include "ScrewPuzzle/Tasks/GameTaskManager.h"
#include "ScrewPuzzle/Tasks/UnscrewTask.h"
#include "Scripts/UI/MenuUIFixture.h"
#include "Scripts/Utility/DataUtility.h"

using namespace menu_test;

namespace {

using Saved = std::vector<std::optional<WeeklyTaskRecord>>;

class WeeklyTasksTest : public MenuUIFixture {
protected:
    GameTaskManager& MakeManager() { return SceneManager::CreateNode("GameTaskManager").Add<GameTaskManager>(); }
    static Saved SavedWeek() { return DataUtility::Load(GameConstants::WEEKLY_TASKS, Saved{}); }
};

std::unique_ptr<BaseWeeklyTask> Task(GameEnum::TaskType kind, float requirement, float current = 0) {
    auto task = BaseWeeklyTask::Make(kind);
    task->SetRequirementValue(requirement);
    task->SetCurrentValue(current);
    task->SetReward(4);
    return task;
}

// The addition that crosses the goal announces the task while it still reads the value that crossed it, then
// clamps and finishes it; a loosened screw after that changes nothing.
TEST(WeeklyTaskTest, TheProgressThatReachesTheGoalAnnouncesTheTaskOnceThenClampsIt) {
    struct Case {
        float start, added, seenByHandler;
    };
    for (const Case c : {Case{49, 2.5f, 51.5f}, Case{49, 1, 50}, Case{0, 50, 50}}) {
        SCOPED_TRACE(c.added);
        auto task = Task(GameEnum::TaskType::Uncrew, 50, c.start);
        int announced = 0;
        float seen = 0;
        bool doneWhenSeen = true;
        Tracked owner;
        BaseWeeklyTask::taskCompletedEvent += {&owner, "watch", [&](BaseWeeklyTask* t) {
                                                   ++announced;
                                                   seen = t->CurrentValue();
                                                   doneWhenSeen = t->IsDone();
                                               }};
        task->MakeProgress(c.added);
        static_cast<UnscrewTask&>(*task).OnScrewLoosened();
        EXPECT_EQ(announced, 1);
        EXPECT_FLOAT_EQ(seen, c.seenByHandler);
        EXPECT_FALSE(doneWhenSeen);
        EXPECT_FLOAT_EQ(task->CurrentValue(), 50);
        EXPECT_TRUE(task->IsDone());
        BaseWeeklyTask::taskCompletedEvent -= HandlerKey(&owner, "watch");
    }
    auto open = Task(GameEnum::TaskType::Uncrew, 50, 48);
    static_cast<UnscrewTask&>(*open).OnScrewLoosened();
    EXPECT_FLOAT_EQ(open->CurrentValue(), 49);
    EXPECT_FALSE(open->IsDone());
}

// Started, an unscrew task counts every loosened screw; finished, it lets go of the event.
TEST(WeeklyTaskTest, AnUnscrewTaskCountsLoosenedScrewsUntilItIsDone) {
    auto task = Task(GameEnum::TaskType::Uncrew, 2);
    task->Init();
    BaseScrew::screwLoosenedEvent.Invoke();
    EXPECT_FLOAT_EQ(task->CurrentValue(), 1);
    EXPECT_EQ(BaseScrew::screwLoosenedEvent.Count(), 1);
    BaseScrew::screwLoosenedEvent.Invoke();
    EXPECT_TRUE(task->IsDone());
    EXPECT_EQ(BaseScrew::screwLoosenedEvent.Count(), 0) << "a finished task still listens";
    BaseScrew::screwLoosenedEvent.Invoke();
    EXPECT_FLOAT_EQ(task->CurrentValue(), 2);
}

TEST(WeeklyTaskTest, AGoalOfNothingShowsNoProgress) {
    EXPECT_FLOAT_EQ(Task(GameEnum::TaskType::CompleteLevel, 0, 0)->Progress(), 0);
    EXPECT_FLOAT_EQ(Task(GameEnum::TaskType::CompleteLevel, 8, 2)->Progress(), 0.25f);
}

TEST(WeeklyTaskTest, EachKindDescribesItselfWithTheRequirementAsItsParameter) {
    std::string name, parameter;
    UnscrewTask().GetDesription(name, parameter);
    EXPECT_EQ(name, "Unscrew Task Description");
    EXPECT_EQ(parameter, "task_requirement_value");
    CompleteLevelTask().GetDesription(name, parameter);
    EXPECT_EQ(name, "Complete Level Task Description");
}

TEST_F(WeeklyTasksTest, AFreshWeekHasTwoTasksOfTheDrawnSizes) {
    // Many draws: every task is one of the kinds' four sizes, with a reward of 2 per size step.
    for (int i = 0; i < 200; ++i) {
        auto task = GameTaskManager::GenerateTask();
        const float step = task->Kind() == GameEnum::TaskType::Uncrew ? 50 : 2;
        const float size = task->RequirementValue() / step;
        EXPECT_TRUE(size == 1 || size == 2 || size == 3 || size == 4) << task->RequirementValue();
        EXPECT_EQ(task->Reward(), int(size) * 2);
        EXPECT_FLOAT_EQ(task->CurrentValue(), 0);
        EXPECT_FALSE(task->IsDone());
    }
    GameTaskManager& manager = MakeManager();
    Run(0.1);
    ASSERT_EQ(manager.Tasks().size(), 2u);
    EXPECT_TRUE(manager.Tasks()[0] && manager.Tasks()[1]);
}

// The week goes into the save file every 2 s with each task's kind, and a new manager reads back the same tasks.
TEST_F(WeeklyTasksTest, TheWeekIsSavedWithEachKindAndReadBack) {
    DataUtility::Save(GameConstants::WEEKLY_TASKS,
                      Saved{BaseWeeklyTask::ToRecord(Task(GameEnum::TaskType::CompleteLevel, 6, 2).get()),
                            BaseWeeklyTask::ToRecord(Task(GameEnum::TaskType::Uncrew, 150, 149).get())});
    GameTaskManager& first = MakeManager();
    Run(0.1);
    ASSERT_EQ(first.Tasks().size(), 2u);
    first.Tasks()[1]->MakeProgress(3);
    Run(1.8);
    EXPECT_FALSE(SavedWeek()[1]->isDone) << "the first save comes 2 s after the start";
    Run(0.3);
    const Saved saved = SavedWeek();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]->taskType, GameEnum::TaskType::CompleteLevel);
    EXPECT_EQ(saved[1]->taskType, GameEnum::TaskType::Uncrew);
    EXPECT_TRUE(saved[1]->isDone);
    Destroy(first.node());
    Run(0.1);

    GameTaskManager& second = MakeManager();
    Run(0.1);
    ASSERT_EQ(second.Tasks().size(), 2u);
    EXPECT_EQ(second.Tasks()[0]->Kind(), GameEnum::TaskType::CompleteLevel);
    EXPECT_FLOAT_EQ(second.Tasks()[0]->CurrentValue(), 2);
    EXPECT_FLOAT_EQ(second.Tasks()[0]->RequirementValue(), 6);
    EXPECT_EQ(second.Tasks()[0]->Reward(), 4);
    EXPECT_EQ(second.Tasks()[1]->Kind(), GameEnum::TaskType::Uncrew);
    EXPECT_TRUE(second.Tasks()[1]->IsDone());
    EXPECT_FLOAT_EQ(second.Tasks()[1]->CurrentValue(), 150);
}

// A week whose first slot holds a task is kept as it is, an empty second slot included; a first slot that is empty,
// or that holds a task without its kind, is no week at all and a new one is drawn.
TEST_F(WeeklyTasksTest, AnEmptyFirstSlotMeansANewWeekAndAnEmptySecondSlotIsKept) {
    WeeklyTaskRecord kindless{std::nullopt, 50, 10, 2, false};
    struct Case {
        Saved saved;
        bool kept;
    };
    const std::vector<Case> cases{
        {Saved{BaseWeeklyTask::ToRecord(Task(GameEnum::TaskType::Uncrew, 100, 7).get()), std::nullopt}, true},
        {Saved{std::nullopt, BaseWeeklyTask::ToRecord(Task(GameEnum::TaskType::Uncrew, 100, 7).get())}, false},
        {Saved{kindless, kindless}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        DataUtility::Save(GameConstants::WEEKLY_TASKS, cases[i].saved);
        GameTaskManager& manager = MakeManager();
        Run(0.1);
        ASSERT_EQ(manager.Tasks().size(), 2u);
        if (cases[i].kept) {
            ASSERT_TRUE(manager.Tasks()[0]);
            EXPECT_FLOAT_EQ(manager.Tasks()[0]->CurrentValue(), 7);
            EXPECT_FALSE(manager.Tasks()[1]);
            Run(2.1);
            EXPECT_FALSE(SavedWeek()[1].has_value()) << "the empty slot is saved empty";
        } else {
            EXPECT_TRUE(manager.Tasks()[0] && manager.Tasks()[1]);
            EXPECT_FLOAT_EQ(manager.Tasks()[0]->CurrentValue(), 0);
        }
        Destroy(manager.node());
        Run(0.1);
    }
}

}  // namespace

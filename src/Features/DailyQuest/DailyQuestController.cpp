/*
 * Keeps the player's daily quest: chooses it when the controller is created, counts events towards
 * its goals and decides when the reward can be claimed. Progress lives in the goals' currentAmount
 * in the loaded quest data, with a copy in Preferences that OnCreate reads back on the same day. A
 * completed level goes through UpdateQuestProgress at once and, after a delay, through
 * CheckForProgressUpdate, which compares the goals with the snapshot from CacheCurrentQuestValues
 * and asks for the progress animation.
 */
#include "Features/DailyQuest/DailyQuestController.h"

#include <algorithm>

#include "Kit/Configurations/DataAssets.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Utility/InvariantText.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Storage/Preferences.h"
#include "Scripts/Data/Constants.h"
#include "Theme/Icons.h"

namespace {
Handle<DailyQuestController> instance;

std::string GoalKey(size_t index) { return DailyQuestController::kGoalProgressKey + std::to_string(index); }
}  // namespace

DailyQuestController* DailyQuestController::Instance() { return instance.Get(); }

const Quest& DailyQuestController::GetCurrentQuest() {
    // Stands in when there is no controller or no quest, so the returned reference is valid in
    // those cases too.
    static const Quest none;
    DailyQuestController* controller = Instance();
    const Quest* quest = controller ? controller->CurrentQuest() : nullptr;
    return quest ? *quest : none;
}

Quest* DailyQuestController::CurrentQuest() {
    if (!dailyTasksData || dailyTasksData->quests.empty()) return nullptr;
    const int index = std::clamp(currentDailyQuest, 0, int(dailyTasksData->quests.size()) - 1);
    return &dailyTasksData->quests[index];
}

// The saved index can exceed the present list, so it is clamped: 9 with 7 quests gives 6.
int DailyQuestController::StoredIndex() const {
    const int count = dailyTasksData ? int(dailyTasksData->quests.size()) : 0;
    return count > 0 ? std::clamp(Preferences::GetInt(kCurrentTaskKey), 0, count - 1) : 0;
}

void DailyQuestController::OnCreate() {
    instance = this;
    dailyTasksData = &DataAssets::Get<DailyQuestData>(DailyQuestData::kResource);
    const DateTime now = Time::Wall();
    // A missing or unreadable date counts as yesterday, which leads to the reset below.
    lastLogin = InvariantText::ToDate(Preferences::GetString(kLastLoginKey)).value_or(now.AddDays(-1));
    // Compares calendar dates, not spans of 24 hours: from 23:59 to 00:01 is one day and resets. A
    // clock set back gives a negative difference and keeps the quest.
    if ((now.Date().ticks - lastLogin.Date().ticks) / DateTime::kTicksPerDay < 1) {
        // The same day: the quest the day began with, and its progress so far.
        currentDailyQuest = StoredIndex();
        if (Quest* quest = CurrentQuest())
            for (size_t i = 0; i < quest->goal.size(); ++i)
                quest->goal[i].currentAmount = Preferences::GetInt(GoalKey(i), 0);
    } else {
        ResetDailyTasks();
    }
    Log::Info(">>> CURRENT_DAILY_TASK: {}", Preferences::GetInt(kCurrentTaskKey));
}

void DailyQuestController::OnEnable() {
    EventManager::OnLevelComplete += {this, &DailyQuestController::OnLevelComplete};
    EventManager::OnObjectFound += {this, &DailyQuestController::OnObjectFound};
    EventManager::OnDailyQuestRewardClaimed += {this, &DailyQuestController::OnDailyQuestRewardClaimed};
}

void DailyQuestController::OnDisable() {
    EventManager::OnLevelComplete -= {this, &DailyQuestController::OnLevelComplete};
    EventManager::OnObjectFound -= {this, &DailyQuestController::OnObjectFound};
    EventManager::OnDailyQuestRewardClaimed -= {this, &DailyQuestController::OnDailyQuestRewardClaimed};
}

void DailyQuestController::OnDestroy() {
    // Another controller may have registered itself since, and must stay registered.
    if (instance.Get() == this) instance = nullptr;
}

void DailyQuestController::ResetDailyTasks() {
    lastLogin = Time::Wall();
    const int count = dailyTasksData ? int(dailyTasksData->quests.size()) : 0;
    int index = StoredIndex();
    // After the last quest the quests begin again from the first.
    if (Constants::DailyQuestRewardClaimed() && count > 0) index = (index + 1) % count;
    Preferences::SetInt(kCurrentTaskKey, index);
    currentDailyQuest = index;
    // Cleared only after the index is chosen, because a claimed quest moves on while an unclaimed
    // one repeats from zero: with 7 quests, index 6 becomes 0 if claimed and stays 6 if not.
    Constants::SetDailyQuestRewardClaimed(false);
    // The new day's goals start from nothing, so yesterday's reached goals can no longer be claimed.
    Constants::SetDailyQuestCanBeClaimed(false);
    if (Quest* quest = CurrentQuest())
        for (QuestGoal& goal : quest->goal) goal.currentAmount = 0;
    Preferences::SetString(kLastLoginKey, InvariantText::FromDate(lastLogin));
    SaveProgress();
}

void DailyQuestController::OnLevelComplete() {
    UpdateQuestProgress(QuestType::COMPLETE_LEVEL, 1);
    Routines::After(*this, kProgressCheckDelay, [this] { CheckForProgressUpdate(); });
}

void DailyQuestController::OnPuzzleRewardAcquired() {
    // Counts no progress itself; it only looks for changes since the last snapshot.
    Routines::After(*this, kProgressCheckDelay, [this] { CheckForProgressUpdate(); });
}

void DailyQuestController::UpdateQuestProgress(QuestType type, int amount) {
    Quest* quest = CurrentQuest();
    if (!quest) return;
    auto goal = std::find_if(quest->goal.begin(), quest->goal.end(),
                             [type](const QuestGoal& g) { return g.questType == type; });
    if (goal == quest->goal.end()) return;
    // Capped at the target: 4 + 3 with a target of 5 gives 5.
    goal->currentAmount = std::min(goal->currentAmount + amount, goal->target);
    const bool unfinished = std::any_of(quest->goal.begin(), quest->goal.end(),
                                        [](const QuestGoal& g) { return g.currentAmount < g.target; });
    // Claimable once every goal has reached its target, unless the reward was already taken;
    // progress after the claim must not offer it again.
    Constants::SetDailyQuestCanBeClaimed(unfinished ? false : !Constants::DailyQuestRewardClaimed());
    SaveProgress();
}

// The keys hold a goal's position but not its quest, so all quests share them. ResetDailyTasks
// therefore zeroes the amounts before it saves.
void DailyQuestController::SaveProgress() {
    if (Quest* quest = CurrentQuest())
        for (size_t i = 0; i < quest->goal.size(); ++i) Preferences::SetInt(GoalKey(i), quest->goal[i].currentAmount);
}

void DailyQuestController::CacheCurrentQuestValues() {
    const Quest* quest = CurrentQuest();
    currentQuestGoals = quest ? quest->goal : std::vector<QuestGoal>{};
}

void DailyQuestController::CheckForProgressUpdate() {
    const Quest* quest = CurrentQuest();
    if (!quest || !dailyTasksData) return;
    std::vector<std::string> icons;
    for (const QuestGoal& goal : quest->goal) {
        auto before = std::find_if(currentQuestGoals.begin(), currentQuestGoals.end(),
                                   [&](const QuestGoal& g) { return g.questType == goal.questType; });
        // A goal without a snapshot is skipped, so no icon is shown until CacheCurrentQuestValues
        // has run. The snapshot is not renewed here, so a later check still compares with the old
        // amounts.
        if (before == currentQuestGoals.end() || before->currentAmount == goal.currentAmount) continue;
        const size_t type = size_t(goal.questType);
        if (type < dailyTasksData->spQuestProgressIcons.size())
            icons.push_back(dailyTasksData->spQuestProgressIcons[type]);
    }
    if (!icons.empty()) EventManager::DoFirePlayDailyQuestProgressAnim(icons);
}

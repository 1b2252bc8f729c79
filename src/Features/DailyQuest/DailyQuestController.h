#pragma once

#include <vector>

#include "Features/DailyQuest/DailyQuestData.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Component.h"

/// The day's quest: counts won levels towards its goals and keeps the progress in the preferences, so that a
/// restart on the same day goes on with the same quest and its progress. The first start on a later day begins
/// the day's quest from nothing: the next quest once the last day's reward was claimed, the same one otherwise.
///
/// The day is compared only when the controller starts; a clock set back finds no new day.
class DailyQuestController : public Component {
public:
    static constexpr const char* kLastLoginKey = "DailyTaskLastLogin";
    static constexpr const char* kCurrentTaskKey = "CurrentDailyTask";
    static constexpr const char* kGoalProgressKey = "QuestGoalProgress";
    /// Seconds from a win to the progress-animation check.
    static constexpr float kProgressCheckDelay = 1;

    static DailyQuestController* Instance();
    static inline DailyQuestData* dailyTasksData = nullptr;

    /// The day's quest; a quest with no goals while no controller has loaded the quests.
    static const Quest& GetCurrentQuest();

    /// Adds `amount` to the first goal of `type` in the day's quest, up to its target, and stores the progress and
    /// whether the reward can be claimed. A type the quest does not have changes nothing.
    void UpdateQuestProgress(QuestType type, int amount);
    /// Raises the progress animation with the icons of the goals that moved since the snapshot.
    void CheckForProgressUpdate();
    /// Takes the snapshot: copies of the day's goals.
    void CacheCurrentQuestValues();
    /// Counts a solved daily puzzle.
    void HandlePuzzleComplete() { UpdateQuestProgress(QuestType::DAILY_PUZZLE, 1); }
    void OnPuzzleRewardAcquired();
    /// Begins a new day's quest.
    void NewDay() { ResetDailyTasks(); }
    void ResetDailyTasks();

    DateTime lastLogin;
    int currentDailyQuest = 0;
    std::vector<QuestGoal> currentQuestGoals;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLevelComplete();
    void OnObjectFound(int amount) { UpdateQuestProgress(QuestType::FIND_CAT, amount); }
    void OnDailyQuestRewardClaimed() {}
    Quest* CurrentQuest();
    void SaveProgress();
    /// The stored quest index, kept within the quests.
    int StoredIndex() const;
};

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Scene/Component.h"
#include "ScrewPuzzle/Tasks/BaseWeeklyTask.h"

/// Keeps the week's two tasks: loads them from the save file when it wakes, makes new ones when none are saved, lets
/// each hook itself to what it counts, and saves them every two seconds for as long as it lives.
class GameTaskManager : public Component {
public:
    static constexpr int kTaskCount = 2;
    static constexpr float kSaveIntervalSeconds = 2;
    /// r, drawn from 1 to 4, sets a task's size: 50 r screws or 2 r levels, for a reward of 2 r.
    static constexpr int kMaxSizeStep = 4;
    static constexpr int kScrewsPerStep = 50;
    static constexpr int kLevelsPerStep = 2;
    static constexpr int kRewardPerStep = 2;

    /// The tasks, in their saved order; an empty slot is nullptr.
    const std::vector<std::unique_ptr<BaseWeeklyTask>>& Tasks() const { return _tasks; }

    /// A new task of a random kind and size, with nothing done yet.
    static std::unique_ptr<BaseWeeklyTask> GenerateTask();
    /// Writes the tasks under "Weekly Tasks", each with its kind.
    void Save() const;

    using SavedTasks = std::vector<std::optional<WeeklyTaskRecord>>;
    /// The saved week under "Weekly Tasks": two empty slots when there is none.
    static SavedTasks LoadTasks();
    static void SaveTasks(const SavedTasks& tasks);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<std::unique_ptr<BaseWeeklyTask>> _tasks;
};

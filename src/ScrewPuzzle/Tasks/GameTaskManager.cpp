#include "ScrewPuzzle/Tasks/GameTaskManager.h"

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Random.h"
#include "Platform/Scene/Routine.h"
#include "Scripts/Utility/DataUtility.h"

std::unique_ptr<BaseWeeklyTask> GameTaskManager::GenerateTask() {
    const auto kind = GameEnum::GetRandomEnumValue<GameEnum::TaskType>();
    const int step = Random::Range(1, kMaxSizeStep + 1);
    auto task = BaseWeeklyTask::Make(kind);
    task->SetRequirementValue(float(step * (kind == GameEnum::TaskType::Uncrew ? kScrewsPerStep : kLevelsPerStep)));
    task->SetReward(step * kRewardPerStep);
    task->SetCurrentValue(0);
    task->SetIsDone(false);
    return task;
}

void GameTaskManager::OnCreate() {
    const SavedTasks saved = LoadTasks();
    for (const auto& record : saved) _tasks.push_back(BaseWeeklyTask::FromRecord(record));
    // A saved week is kept as it is, empty slots included; with nothing in its first slot there is no week yet.
    if (_tasks.empty() || !_tasks.front()) {
        _tasks.resize(std::max<size_t>(_tasks.size(), kTaskCount));
        for (auto& task : _tasks) task = GenerateTask();
    }
    // A finished task counts nothing more, so it is not hooked up again.
    for (const auto& task : _tasks)
        if (task && !task->IsDone()) task->Init();
    Routines::Every(*this, kSaveIntervalSeconds, kSaveIntervalSeconds, [this] { Save(); });
}

void GameTaskManager::OnDestroy() {
    for (const auto& task : _tasks)
        if (task) task->Release();
}

void GameTaskManager::Save() const {
    SavedTasks records;
    for (const auto& task : _tasks) records.push_back(BaseWeeklyTask::ToRecord(task.get()));
    SaveTasks(records);
}

GameTaskManager::SavedTasks GameTaskManager::LoadTasks() {
    return DataUtility::Load(GameConstants::WEEKLY_TASKS, SavedTasks(kTaskCount));
}

void GameTaskManager::SaveTasks(const SavedTasks& tasks) {
    (void)DataUtility::SaveAsync(GameConstants::WEEKLY_TASKS, tasks);
}

/*
 * Carries a weekly task from creation through progress to completion, and to and from its saved
 * record. The values live in the subclasses and are reached through virtual accessors.
 */
#include "ScrewPuzzle/Tasks/BaseWeeklyTask.h"

#include "ScrewPuzzle/Tasks/CompleteLevelTask.h"
#include "ScrewPuzzle/Tasks/UnscrewTask.h"

float BaseWeeklyTask::Progress() const {
    const float requirement = RequirementValue();
    return requirement > 0 ? CurrentValue() / requirement : 0;
}

void BaseWeeklyTask::MakeProgress(float addedValue) {
    if (IsDone()) return;
    SetCurrentValue(CurrentValue() + addedValue);
    if (CurrentValue() < RequirementValue()) return;
    // With a goal of 50, adding 3 to 49 shows the handlers 52; the value is then cut back to 50.
    taskCompletedEvent.Invoke(this);
    SetCurrentValue(RequirementValue());
    SetIsDone(true);
    Release();
}

std::unique_ptr<BaseWeeklyTask> BaseWeeklyTask::Make(GameEnum::TaskType kind) {
    switch (kind) {
        case GameEnum::TaskType::Uncrew: return std::make_unique<UnscrewTask>();
        case GameEnum::TaskType::CompleteLevel: return std::make_unique<CompleteLevelTask>();
    }
    return nullptr;
}

// Values are set directly, so loading a finished task does not announce it again. The caller still
// has to call Init to start the counting.
std::unique_ptr<BaseWeeklyTask> BaseWeeklyTask::FromRecord(const std::optional<WeeklyTaskRecord>& record) {
    if (!record || !record->taskType) return nullptr;
    auto task = Make(*record->taskType);
    if (!task) return nullptr;
    task->SetRequirementValue(record->requirementValue);
    task->SetCurrentValue(record->currentValue);
    task->SetReward(record->reward);
    task->SetIsDone(record->isDone);
    return task;
}

std::optional<WeeklyTaskRecord> BaseWeeklyTask::ToRecord(const BaseWeeklyTask* task) {
    if (!task) return std::nullopt;
    return WeeklyTaskRecord{task->Kind(), task->RequirementValue(), task->CurrentValue(), task->Reward(),
                            task->IsDone()};
}

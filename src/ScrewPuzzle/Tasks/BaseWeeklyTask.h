#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Fields.h"
#include "Scripts/Data/GameEnum.h"

/// A weekly task as the save file keeps it under "Weekly Tasks": its four values and its kind. A task is only
/// loadable with its kind, so an entry without one (or a null entry) is an empty slot.
struct WeeklyTaskRecord {
    std::optional<GameEnum::TaskType> taskType;
    float requirementValue = 0;
    float currentValue = 0;
    int reward = 0;
    bool isDone = false;

    NAMED_FIELDS(WeeklyTaskRecord, taskType, requirementValue, currentValue, reward, isDone)
};

/// One weekly task of the screw puzzle: a goal to reach (screws unscrewed, levels completed) and the reward it is
/// worth. It hooks itself to the game event it counts in Init, and is done for good once its value reaches the goal.
class BaseWeeklyTask {
public:
    /// A task has just reached its goal. Its handlers run before the value is clamped and the task marked done, so
    /// they still see the value that crossed the goal and IsDone false.
    static inline Event<BaseWeeklyTask*> taskCompletedEvent;

    virtual ~BaseWeeklyTask() = default;

    virtual float RequirementValue() const = 0;
    virtual void SetRequirementValue(float value) = 0;
    virtual float CurrentValue() const = 0;
    virtual void SetCurrentValue(float value) = 0;
    virtual int Reward() const = 0;
    virtual void SetReward(int value) = 0;
    virtual bool IsDone() const = 0;
    virtual void SetIsDone(bool value) = 0;
    /// Starts counting: subscribes to the event the task counts.
    virtual void Init() = 0;
    /// The translation name of the task's description, and the name of its place for the requirement.
    virtual void GetDesription(std::string& translationName, std::string& parameter) const = 0;
    /// Which kind of task this is; saved with it so that it can be made again on load.
    virtual GameEnum::TaskType Kind() const = 0;
    /// Stops counting: drops what Init subscribed. A finished task, and every task when its manager goes.
    virtual void Release() {}

    /// How far the task is, from 0 to 1; 0 for a goal of 0, which has no share to show.
    float Progress() const;
    /// Adds to the value; the addition that reaches the goal announces the task and finishes it.
    void MakeProgress(float addedValue);

    /// A new task of `kind` with its values at zero.
    static std::unique_ptr<BaseWeeklyTask> Make(GameEnum::TaskType kind);
    /// The task that a saved entry describes; nullptr for an empty slot.
    static std::unique_ptr<BaseWeeklyTask> FromRecord(const std::optional<WeeklyTaskRecord>& record);
    /// The saved form of `task`; empty for an empty slot.
    static std::optional<WeeklyTaskRecord> ToRecord(const BaseWeeklyTask* task);
};

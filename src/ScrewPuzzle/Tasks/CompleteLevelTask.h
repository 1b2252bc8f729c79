/*
 * Stores a level goal's values as plain fields behind the accessors through which BaseWeeklyTask
 * advances, saves and restores it.
 */
#pragma once

#include "ScrewPuzzle/Tasks/BaseWeeklyTask.h"

/// Complete a number of levels this week. Nothing counts towards it: it starts from nothing and stays there.
class CompleteLevelTask : public BaseWeeklyTask {
public:
    float RequirementValue() const override { return requirementValue; }
    void SetRequirementValue(float value) override { requirementValue = value; }
    float CurrentValue() const override { return currentValue; }
    void SetCurrentValue(float value) override { currentValue = value; }
    int Reward() const override { return reward; }
    void SetReward(int value) override { reward = value; }
    bool IsDone() const override { return isDone; }
    void SetIsDone(bool value) override { isDone = value; }
    // Must agree with the case in BaseWeeklyTask::Make, because the saved kind decides which class
    // is built on load.
    GameEnum::TaskType Kind() const override { return GameEnum::TaskType::CompleteLevel; }

    // With nothing subscribed here, the inherited empty Release is enough.
    void Init() override {}
    void GetDesription(std::string& translationName, std::string& parameter) const override;

private:
    float requirementValue = 0;
    float currentValue = 0;
    int reward = 0;
    bool isDone = false;
};

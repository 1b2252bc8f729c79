#pragma once

#include "ScrewPuzzle/Tasks/BaseWeeklyTask.h"

/// Unscrew a number of screws this week: each loosened screw counts one.
class UnscrewTask : public BaseWeeklyTask {
public:
    float RequirementValue() const override { return requirementValue; }
    void SetRequirementValue(float value) override { requirementValue = value; }
    float CurrentValue() const override { return currentValue; }
    void SetCurrentValue(float value) override { currentValue = value; }
    int Reward() const override { return reward; }
    void SetReward(int value) override { reward = value; }
    bool IsDone() const override { return isDone; }
    void SetIsDone(bool value) override { isDone = value; }
    GameEnum::TaskType Kind() const override { return GameEnum::TaskType::Uncrew; }

    /// Counts the screws the screw puzzle loosens; that puzzle does not run in the block game, so nothing is
    /// counted there.
    void Init() override;
    void Release() override;
    void GetDesription(std::string& translationName, std::string& parameter) const override;

    /// One screw came loose.
    void OnScrewLoosened() { MakeProgress(1); }

private:
    float requirementValue = 0;
    float currentValue = 0;
    int reward = 0;
    bool isDone = false;
};

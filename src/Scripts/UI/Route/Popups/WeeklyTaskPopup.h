#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Routine.h"
#include "Scripts/UI/Route/BasePopup.h"

class GameTaskManager;
class TaskItemUI;
class Text;
class UIRect;
namespace Theme {
class ProgressBar;
}

/// The week's tasks: a row for each, a bar of the rewards already earned, and the time left in the week. The rows
/// and the countdown start two seconds after the popup wakes and run for its whole life, shown or not.
class WeeklyTaskPopup : public BasePopup {
public:
    static constexpr float kSpawnDelaySeconds = 2;
    static constexpr float kCountdownSeconds = 60;
    /// Rows stand 1.1 row heights apart, the first this far above the list's centre.
    static constexpr float kRowPitch = 1.1f;
    static constexpr float kFirstRowY = 240;

    /// Where the rows go.
    Handle<UIRect> taskContainer;
    /// The share of the week's rewards already earned.
    Handle<Theme::ProgressBar> progressBarFill;
    GameTaskManager* gameTaskManager = nullptr;
    Handle<Text> remainingTime;

    /// Days, hours and minutes from `now` to the end of the coming Saturday, as "DD:HH:MM".
    static std::string GetRemainingTime(DateTime now);
    std::string GetRemainingTime() const { return GetRemainingTime(Time::Wall()); }
    /// The earned share of the rewards: the done tasks' rewards over all of them; 0 when they add up to nothing.
    static float RewardShare(const GameTaskManager& manager);

    const std::vector<TaskItemUI*>& Rows() const { return _rows; }

protected:
    void MoreActionInAwake() override;

private:
    Routine SpawnTasks();
    Routine CountDown();

    std::vector<TaskItemUI*> _rows;
};

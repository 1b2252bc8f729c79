#include "Scripts/UI/Route/Popups/WeeklyTaskPopup.h"

#include <fmt/format.h>

#include "Kit/Configurations/GameConstants.h"
#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "ScrewPuzzle/Tasks/GameTaskManager.h"
#include "Scripts/UI/Route/Popups/TaskItemUI.h"
#include "Theme/ProgressBar.h"

// Both run on the popup itself, not on its node: the popup closes itself right after waking, and its rows and its
// countdown must go on while it is closed.
void WeeklyTaskPopup::MoreActionInAwake() {
    const Tracked& owner = *this;
    Routines::Start(owner, SpawnTasks());
    Routines::Start(owner, CountDown());
}

Routine WeeklyTaskPopup::SpawnTasks() {
    co_await RealSeconds(kSpawnDelaySeconds);
    if (!gameTaskManager) co_return;
    const auto& tasks = gameTaskManager->Tasks();
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (!tasks[i]) continue;  // an empty slot of the week has no row
        auto* row = ObjectPoolingEverything::GetFromPool<TaskItemUI>(GameConstants::TASK_ITEM_UI);
        if (!row || !row->Container() || !taskContainer) continue;
        Node& rowNode = row->Container()->node();
        rowNode.SetParent(&taskContainer->node(), false);
        rowNode.SetLocalScale(Vec3(1));
        const float height = row->Container()->Size().y;
        rowNode.SetLocalPosition({0, float(i) * -kRowPitch * height + kFirstRowY, rowNode.LocalPosition().z});
        row->Setup(tasks[i].get());
        _rows.push_back(row);
    }
    if (progressBarFill) progressBarFill->SetValue(RewardShare(*gameTaskManager));
}

Routine WeeklyTaskPopup::CountDown() {
    while (true) {
        if (remainingTime) remainingTime->SetText(GetRemainingTime());
        co_await RealSeconds(kCountdownSeconds);
    }
}

float WeeklyTaskPopup::RewardShare(const GameTaskManager& manager) {
    float all = 0, done = 0;
    for (const auto& task : manager.Tasks()) {
        if (!task) continue;
        all += float(task->Reward());
        if (task->IsDone()) done += float(task->Reward());
    }
    return all > 0 ? done / all : 0;
}

std::string WeeklyTaskPopup::GetRemainingTime(DateTime now) {
    // The week ends at the last instant of Saturday: the start of the Sunday after it, less one tick.
    const DateTime end{now.Date().AddDays(6 - now.DayOfWeek() + 1).ticks - 1};
    const int64_t left = std::max<int64_t>(end.ticks - now.ticks, 0);
    const int64_t minutes = left / (60 * DateTime::kTicksPerSecond);
    return fmt::format("{:02}:{:02}:{:02}", minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

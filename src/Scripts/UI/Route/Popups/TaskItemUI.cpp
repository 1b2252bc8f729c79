/*
 * Shows one weekly task in a list row and ticks it off when it is completed. Setup fills in the
 * numbers, the bar and the reward and remembers the task. The description comes separately:
 * enabling the row starts a timed routine that reads the remembered task. Setup therefore has to
 * run before that delay ends, or the text stays as it was until the row is next enabled.
 */
#include "Scripts/UI/Route/Popups/TaskItemUI.h"

#include <fmt/format.h>

#include "Platform/Tween/Tween.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "ScrewPuzzle/Tasks/BaseWeeklyTask.h"
#include "Scripts/Utility/CommonUtil.h"
#include "Theme/ProgressBar.h"

// Subscribed from creation to destruction rather than while enabled, so a row that is switched off
// still hears that its task is done.
void TaskItemUI::OnCreate() { BaseWeeklyTask::taskCompletedEvent += {this, &TaskItemUI::OnTaskCompleted}; }

void TaskItemUI::OnDestroy() {
    BaseWeeklyTask::taskCompletedEvent -= {this, &TaskItemUI::OnTaskCompleted};
    // The fill tween's callbacks belong to this row, so none may go on running once it is
    // destroyed.
    CommonUtil::StopAllTweens(_tweens);
}

void TaskItemUI::OnEnable() { Routines::Start(*this, DescribeAfterDelay()); }

Routine TaskItemUI::DescribeAfterDelay() {
    co_await RealSeconds(kDescriptionDelaySeconds);
    SetDescription();
}

void TaskItemUI::Setup(BaseWeeklyTask* taskData) {
    // A null task leaves the row showing, and remembering, the task it had before.
    if (!taskData) return;
    if (progressText)
        progressText->SetText(fmt::format("{}/{}", taskData->CurrentValue(), taskData->RequirementValue()));
    if (progressBarFill) {
        Handle<Theme::ProgressBar> bar = progressBarFill;
        // Rows are set up again when they are reused, so finished handles are dropped here to keep
        // the list from growing.
        std::erase_if(_tweens, [](const TweenHandle& t) { return !t.IsAlive(); });
        // The fill starts from the bar's present value, not from zero, and its target is read
        // once, now. The lambdas hold a handle to the bar and check it on each call, since the bar
        // may go first.
        _tweens.push_back(Tween::To(
            *this, [bar] { return bar ? bar->Value() : 0.f; },
            [bar](float value) {
                if (bar) bar->SetValue(value);
            },
            taskData->Progress(), kFillSeconds));
    }
    if (rewardText) rewardText->SetText(fmt::format("{}", taskData->Reward()));
    _cachedTaskData = taskData;
    ShowDone(taskData->IsDone());
}

void TaskItemUI::ShowDone(bool done) {
    if (rewardContainer) rewardContainer->node().SetActive(!done);
    if (doneTick) doneTick->node().SetActive(done);
}

void TaskItemUI::SetDescription() {
    if (!_cachedTaskData || !localizedDescriptionText) return;
    std::string translationName, parameter;
    _cachedTaskData->GetDesription(translationName, parameter);
    // The translated text holds one place, the requirement, under that parameter's name.
    localizedDescriptionText->SetKey(translationName, {fmt::format("{}", _cachedTaskData->RequirementValue())});
}

void TaskItemUI::OnTaskCompleted(BaseWeeklyTask* taskData) {
    // The event reports any task's completion, so tasks are matched by address; the null check
    // keeps a row without a task from matching.
    if (taskData && taskData == _cachedTaskData) ShowDone(true);
}

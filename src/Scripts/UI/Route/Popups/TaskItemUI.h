#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/TweenHandle.h"

class BaseWeeklyTask;
class LocalizedText;
class Text;
class UIRect;
namespace Theme {
class ProgressBar;
}

/// One row of the weekly task list, taken from the pool: the task's description, its progress as "done/goal" over
/// a bar, and its reward, or a tick once it is done.
class TaskItemUI : public Component {
public:
    static constexpr float kFillSeconds = 0.3f;
    /// The description waits this long after the row shows, in real seconds.
    static constexpr float kDescriptionDelaySeconds = 0.5f;

    Handle<UIRect> container;
    Handle<Text> progressText;
    /// The row's bar, filled to the task's progress.
    Handle<Theme::ProgressBar> progressBarFill;
    Handle<Text> rewardText;
    Handle<UIRect> rewardContainer;
    Handle<UIRect> doneTick;
    Handle<LocalizedText> localizedDescriptionText;

    UIRect* Container() const { return container.Get(); }

    /// Shows `taskData` and remembers it.
    void Setup(BaseWeeklyTask* taskData);
    /// Describes the remembered task, its goal in the text.
    void SetDescription();
    /// The remembered task is done: the tick takes the reward's place.
    void OnTaskCompleted(BaseWeeklyTask* taskData);

    BaseWeeklyTask* Task() const { return _cachedTaskData; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine DescribeAfterDelay();
    void ShowDone(bool done);

    BaseWeeklyTask* _cachedTaskData = nullptr;
    std::vector<TweenHandle> _tweens;
};

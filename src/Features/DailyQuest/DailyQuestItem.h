#pragma once

#include "Features/DailyQuest/DailyQuestData.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Text;
namespace Theme {
class IconImage;
class ProgressBar;
}  // namespace Theme

/// A goal's row in the daily quest popup: its picture and text, and its progress as a bar, "2/3" and a tick once
/// reached.
class DailyQuestItem : public Component {
public:
    // Set by the layout.
    Handle<Theme::IconImage> imgIcon, imgCompleteTick;
    Handle<Text> txtDesc, txtProgress;
    Handle<Theme::ProgressBar> imgProgress;

    /// Shows `goal` with its type's icon, then its progress.
    void Init(const QuestGoal& goal, const std::string& icon);
    /// Shows the progress of `goal`.
    void UpdateProgress(const QuestGoal& goal);

    QuestGoal _questGoal;
};

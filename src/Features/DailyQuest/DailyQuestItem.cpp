/*
 * Shows one goal in its row, where any part the layout left unset is skipped.
 */
#include "Features/DailyQuest/DailyQuestItem.h"

#include <fmt/core.h>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Theme/Icons.h"
#include "Theme/ProgressBar.h"

void DailyQuestItem::Init(const QuestGoal& goal, const std::string& icon) {
    if (imgIcon) imgIcon->SetIcon(icon);
    if (txtDesc) txtDesc->SetText(Localization::Get(goal.desc));
    UpdateProgress(goal);
}

void DailyQuestItem::UpdateProgress(const QuestGoal& goal) {
    _questGoal = goal;
    // The casts keep the fraction: 2 of 3 fills about 0.67 of the bar, where whole-number division
    // would give 0 until the target is reached.
    if (imgProgress) imgProgress->SetValue(goal.target > 0 ? float(goal.currentAmount) / float(goal.target) : 0.f);
    if (txtProgress) txtProgress->SetText(fmt::format("{}/{}", goal.currentAmount, goal.target));
    if (imgCompleteTick) imgCompleteTick->node().SetActive(goal.currentAmount >= goal.target);
}

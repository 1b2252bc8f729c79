/*
 * Checks the loaded quest table and sets goal progress back to zero. CheckLoaded goes through the
 * quests first and both icon lists after them, and raises each fault on a cursor moved to the
 * entry concerned, so the report points at its place in the data.
 */
#include "Features/DailyQuest/DailyQuestData.h"

#include <fmt/core.h>

#include <algorithm>

#include "Theme/Icons.h"

namespace {
bool IsIcon(const std::string& name) {
    return std::find(Theme::kIconNames.begin(), Theme::kIconNames.end(), name) != Theme::kIconNames.end();
}

// A goal's type is the index into these lists, so their length must match the type names: 4 types
// need 4 icons.
void CheckIcons(const DataCursor& list, const std::vector<std::string>& icons) {
    if (icons.size() != kQuestTypeNames.size())
        list.Fault(fmt::format("needs {} icons, one for each goal type", kQuestTypeNames.size()));
    for (size_t i = 0; i < icons.size(); ++i)
        if (!IsIcon(icons[i])) list.Element(i).Fault("no icon has this name");
}
}  // namespace

// Changes the loaded quests in memory only; nothing is stored here.
void DailyQuestData::ResetQuestProgress() {
    for (Quest& quest : quests)
        for (QuestGoal& goal : quest.goal) goal.currentAmount = 0;
}

void DailyQuestData::CheckLoaded(const DataCursor& root) const {
    const DataCursor list = root.Member("quests");
    if (quests.empty()) list.Fault("there must be at least one quest");
    for (size_t q = 0; q < quests.size(); ++q) {
        const DataCursor quest = list.Element(q);
        if (quests[q].goal.empty()) quest.Member("goal").Fault("a quest needs at least one goal");
        // A target of 0 would show as reached with no progress made.
        for (size_t g = 0; g < quests[q].goal.size(); ++g)
            if (quests[q].goal[g].target < 1) quest.Member("goal").Element(g).Member("target").Fault("must be above 0");
        if (quests[q].rewards.count < 1) quest.Member("rewards").Member("count").Fault("must be above 0");
        if (!IsIcon(quests[q].rewards.icon)) quest.Member("rewards").Member("icon").Fault("no icon has this name");
    }
    CheckIcons(root.Member("spQuestIcons"), spQuestIcons);
    CheckIcons(root.Member("spQuestProgressIcons"), spQuestProgressIcons);
}

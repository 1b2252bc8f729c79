/*
 * Checks a loaded reward ladder slot by slot, raising each fault on the field that caused it.
 */
#include "Features/DailyReward/DailyRewardData.h"

#include <algorithm>

#include "Theme/Icons.h"

void DailyRewardData::CheckLoaded(const DataCursor& root) const {
    const DataCursor slots = root.Member("dailyRewards");
    if (dailyRewards.empty()) slots.Fault("the ladder needs at least one slot");
    for (size_t i = 0; i < dailyRewards.size(); ++i) {
        const DailyReward& slot = dailyRewards[i];
        if (slot.amount <= 0) slots.Element(i).Member("amount").Fault("must be above 0");
        // The name is looked up in the theme's icon list, so a new picture must be listed there
        // before a slot can use it.
        if (std::find(Theme::kIconNames.begin(), Theme::kIconNames.end(), slot.sp) == Theme::kIconNames.end())
            slots.Element(i).Member("sp").Fault("no icon has this name");
    }
}

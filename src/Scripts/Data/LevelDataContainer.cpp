/*
 * Picks a level's difficulty template by cycling through the list, and reports authored values
 * that are out of range.
 */
#include "Scripts/Data/LevelDataContainer.h"

#include <fmt/core.h>

const LevelDifficultyConfiguration* LevelDataContainer::GetLevelDifficultyConfiguration(int level) const {
    if (level < 1) return nullptr;
    // Levels count from 1 but the list from 0: level 5 gives index 4, level 6 wraps to 0 and level
    // 12 gives 1.
    const int index = (level - 1) % kTemplateCycle;
    // A list shorter than the cycle has no template for its last positions.
    if (index >= int(templateLevelDifficultyConfiguration.size())) return nullptr;
    return &templateLevelDifficultyConfiguration[index];
}

void LevelDataContainer::CheckLoaded(const DataCursor& root) const {
    if (maxLevel < 1) root.Member("maxLevel").Fault("there must be at least one level");
    if (loopStartLevel < 1 || loopStartLevel > maxLevel)
        root.Member("loopStartLevel").Fault(fmt::format("must be a level from 1 to maxLevel ({})", maxLevel));
    if (int(templateLevelDifficultyConfiguration.size()) < kTemplateCycle)
        root.Member("templateLevelDifficultyConfiguration")
            .Fault(fmt::format("needs {} templates, one for each level of the cycle", kTemplateCycle));
}

#pragma once

#include <vector>

#include "Platform/Core/Data.h"
#include "Platform/Core/Fields.h"
#include "ScrewPuzzle/Difficulty/LevelDifficultyConfiguration.h"
#include "ScrewPuzzle/Difficulty/LevelPhase.h"

/// The range of authored levels: play goes up to `maxLevel` and then loops from `loopStartLevel`. It also holds the
/// screw puzzle's five difficulty templates, which take turns level by level.
class LevelDataContainer {
public:
    int maxLevel = 0;
    int loopStartLevel = 0;
    std::vector<LevelDifficultyConfiguration> templateLevelDifficultyConfiguration;

    int MaxLevel() const { return maxLevel; }
    int LoopStartLevel() const { return loopStartLevel; }

    /// The template of `level`: the templates repeat every five levels. Null for a level below 1 or without one.
    const LevelDifficultyConfiguration* GetLevelDifficultyConfiguration(int level) const;
    /// Does nothing: the templates are authored, not changed while playing.
    void SetLevelDifficultyConfiguration(int /*level*/, const std::vector<LevelPhase>& /*phases*/) {}

    /// The loop must start at an authored level, or the level loader would ask for levels that do not exist.
    void CheckLoaded(const DataCursor& root) const;

    static constexpr int kTemplateCycle = 5;

    NAMED_FIELDS(LevelDataContainer, maxLevel, loopStartLevel, templateLevelDifficultyConfiguration)
};

#pragma once

#include <vector>

#include "Platform/Core/Fields.h"
#include "Scripts/Data/GameEnum.h"

/// Lives timing and the difficulty of each authored level.
struct PelmoraConfig {
    int MaxLives = 5;
    int startLoopLevel = 50;           // nothing reads it: the level data container says where play loops
    float FreeLivesTimerDelay = 1800;  // seconds per free life
    /// The difficulty of level n at index n - 1; levels past the end are Normal.
    std::vector<GameEnum::LevelDifficulty> levelDifficulties;

    NAMED_FIELDS(PelmoraConfig, MaxLives, startLoopLevel, FreeLivesTimerDelay, levelDifficulties)
};

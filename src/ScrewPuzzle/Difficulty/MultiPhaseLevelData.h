#pragma once

#include <vector>

#include "Platform/Core/Fields.h"
#include "ScrewPuzzle/Difficulty/LevelDifficultyConfiguration.h"

/// The camera of one phase of a multi-phase level.
struct PhaseData {
    int phase = 0;
    float cameraOrthographicSize = 0;

    NAMED_FIELDS(PhaseData, phase, cameraOrthographicSize)
};

/// The phases' cameras of one level.
struct MultiPhaseLevelData {
    int Level = 0;
    std::vector<PhaseData> PhasesData;

    NAMED_FIELDS(MultiPhaseLevelData, Level, PhasesData)
};

/// The phase data of every multi-phase level.
struct MultiPhaseLevelDataContainer {
    std::vector<MultiPhaseLevelData> Items;

    NAMED_FIELDS(MultiPhaseLevelDataContainer, Items)
};

/// A level's difficulty as a record; nothing reads it.
struct LevelData {
    LevelDifficultyConfiguration levelDifficultyConfiguration;

    NAMED_FIELDS(LevelData, levelDifficultyConfiguration)
};

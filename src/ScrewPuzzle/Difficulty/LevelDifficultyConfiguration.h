#pragma once

#include <vector>

#include "Platform/Core/Fields.h"
#include "ScrewPuzzle/Difficulty/LevelPhase.h"

/// How hard a screw level gets: its phases, and the modifiers of the colours chosen for ports and advert boxes.
class LevelDifficultyConfiguration {
public:
    std::vector<LevelPhase> levelPhases;
    int screwPortFactionDifficultyModifier = 0;
    int adsScrewBoxDifficultyLevelModifier = 0;
    float ratioGeneratingSameFactionForTripleNoBlockedScrewStartGame = 0;  // nothing reads it

    const std::vector<LevelPhase>& LevelPhases() const { return levelPhases; }
    int ScrewPortFactionDifficultyModifier() const { return screwPortFactionDifficultyModifier; }
    int AdsScrewBoxDifficultyLevelModifier() const { return adsScrewBoxDifficultyLevelModifier; }
    float RatioGeneratingSameFactionForTripleNoBlockedScrewStartGame() const {
        return ratioGeneratingSameFactionForTripleNoBlockedScrewStartGame;
    }

    NAMED_FIELDS(LevelDifficultyConfiguration, levelPhases, screwPortFactionDifficultyModifier,
                 adsScrewBoxDifficultyLevelModifier, ratioGeneratingSameFactionForTripleNoBlockedScrewStartGame)
};

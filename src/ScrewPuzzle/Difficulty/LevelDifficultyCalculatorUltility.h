#pragma once

#include "ScrewPuzzle/Difficulty/LevelDifficultyConfiguration.h"

/// The difficulty of a screw level from its number: an easy opening phase and a hard closing one, whose boundary
/// and hardness come from a five-level cycle of weights, the level number and a remote multiplier.
class LevelDifficultyCalculatorUltility {
public:
    /// The multiplier's value when the remote configuration has none.
    static constexpr float kDefaultDifficultyMultiplier = 1.25f;
    /// The share of the base that the cycle's weight takes; the level number takes the rest.
    static constexpr float kCycleWeight = 0.8f;
    static constexpr float kBoundaryLow = 0.1f;
    static constexpr float kBoundaryHigh = 0.9f;
    static constexpr int kAdsScrewBoxModifier = -99;

    /// The template for `level` (from 1) with the remote multiplier.
    static LevelDifficultyConfiguration GenerateScrewBoxDifficultyTemplate(int level);
    /// The same with a given multiplier.
    static LevelDifficultyConfiguration GenerateScrewBoxDifficultyTemplate(int level, float multiplier);
    /// The base hardness of a level: its number's share and the cycle's weight.
    static float Base(int level, float multiplier);
};

#include "ScrewPuzzle/Difficulty/LevelDifficultyCalculatorUltility.h"

#include <array>

#include "Kit/Configurations/GameConstants.h"
#include "Scripts/Ads/Helper/FirebaseConfig.h"
#include "Scripts/Ads/Helper/RemoteConfigController.h"

namespace {
// A cycle of five levels: easy, a little harder, harder, a peak, and an easier one to breathe.
constexpr std::array<float, 5> kCycle{0.08f, 0.12f, 0.18f, 0.40f, 0.22f};
constexpr int kHardestPhase = int(GameConstants::SCREW_FACTION.size()) - 1;
}  // namespace

float LevelDifficultyCalculatorUltility::Base(int level, float multiplier) {
    const int index = ((level - 1) % int(kCycle.size()) + int(kCycle.size())) % int(kCycle.size());
    return float(level) / 100.f * (1.f - kCycleWeight) + multiplier * kCycleWeight * kCycle[size_t(index)];
}

LevelDifficultyConfiguration LevelDifficultyCalculatorUltility::GenerateScrewBoxDifficultyTemplate(int level) {
    return GenerateScrewBoxDifficultyTemplate(
        level,
        RemoteConfigController::GetFloatConfig(FirebaseConfig::DIFFICULTY_MULTIPLIER, kDefaultDifficultyMultiplier));
}

LevelDifficultyConfiguration LevelDifficultyCalculatorUltility::GenerateScrewBoxDifficultyTemplate(int level,
                                                                                                   float multiplier) {
    LevelDifficultyConfiguration configuration;
    const float base = Base(level, multiplier);
    // The hardest phase whose boundary falls inside the level: a harder level reaches further into the hard end
    // and starts it sooner.
    for (int phase = kHardestPhase; phase >= 0; --phase) {
        const float boundary = float(1 << kHardestPhase) * base / float(1 << phase);
        if (boundary > kBoundaryLow && boundary < kBoundaryHigh) {
            configuration.levelPhases = {{0, 1 - boundary}, {phase, 1}};
            break;
        }
    }
    configuration.screwPortFactionDifficultyModifier = 0;
    configuration.adsScrewBoxDifficultyLevelModifier = kAdsScrewBoxModifier;
    configuration.ratioGeneratingSameFactionForTripleNoBlockedScrewStartGame = 1;
    return configuration;
}

/*
 * Turns a faction into a fixed colour constant through two switches. The glow lookup names only
 * the factions with a bright constant and hands the rest to the base lookup.
 */
#include "Scripts/Utility/FactionUtility.h"

#include "Kit/Configurations/GameConstants.h"

namespace {
// Scales alpha too: a base of (0.2, 0.5, 1, 1) glows as (0.6, 1.5, 3, 3).
constexpr float kGlowFactor = 3;
}  // namespace

Vec4 FactionUtility::GetColorForFaction(GameEnum::GameFaction faction) {
    using enum GameEnum::GameFaction;
    switch (faction) {
        case Blue: return GameConstants::WENDREL_BLUE;
        case Green: return GameConstants::WENDREL_GREEN;
        case Purple: return GameConstants::WENDREL_PURPLE;
        case Orange: return GameConstants::WENDREL_ORANGE;
        case Yellow: return GameConstants::WENDREL_YELLLOW;
        case Cyan: return GameConstants::WENDREL_CYAN;
        case Pink: return GameConstants::WENDREL_PINK;
        case DarkGreen: return GameConstants::WENDREL_DARK_GREEN;
        case Disabled: return GameConstants::WENDREL_DISABLED;
        case Turquoise: return GameConstants::WENDREL_TURQUOISE;
        // An enumerator added without a case lands here and shows as red.
        default: return GameConstants::WENDREL_RED;
    }
}

Vec4 FactionUtility::GetHDRColorForFaction(GameEnum::GameFaction faction) {
    using enum GameEnum::GameFaction;
    switch (faction) {
        case Green: return GameConstants::WENDREL_HDR_GREEN;
        case Yellow: return GameConstants::WENDREL_HDR_YELLLOW;
        case Cyan: return GameConstants::WENDREL_HDR_CYAN;
        // DarkGreen glows with the constant named brown, not with a multiple of its base colour.
        case DarkGreen: return GameConstants::WENDREL_HDR_BROWN;
        default: return GetColorForFaction(faction) * kGlowFactor;
    }
}

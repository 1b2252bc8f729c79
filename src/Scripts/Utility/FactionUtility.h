#pragma once

#include "Platform/Core/Math.h"
#include "Scripts/Data/GameEnum.h"

/// The colours of the factions: the base colour of blocks, gates, tiles, ropes and scissors, and the bright colour
/// (channels above 1) that their glow uses.
class FactionUtility {
public:
    /// The faction's colour constant; Red, All and None (and anything else without one) take the red.
    static Vec4 GetColorForFaction(GameEnum::GameFaction faction);
    /// Green, Yellow, Cyan and DarkGreen have bright constants of their own (alpha 1); every other faction takes its
    /// base colour with all four channels times 3, alpha included.
    static Vec4 GetHDRColorForFaction(GameEnum::GameFaction faction);
};

#pragma once

#include <cstdint>

#include "Scripts/Data/Direction.h"
#include "Scripts/Data/GameEnum.h"

/// A gate's data as the level designs it; the level loader writes the side it faces.
struct BarricadeProperty {
    /// Disabled is the grey gate that nothing leaves through.
    GameEnum::GameFaction faction = GameEnum::GameFaction::Red;
    /// The way a block leaves through it.
    ::Direction direction = ::Direction::Up;
    int32_t numTileX = 1;
    int32_t numTileZ = 1;
    /// A sideways offset for the gate's look.
    float additionalPositionX = 0;

    GameEnum::GameFaction Faction() const { return faction; }
    void SetFaction(GameEnum::GameFaction value) { faction = value; }
    ::Direction Direction() const { return direction; }
    void SetDirection(::Direction value) { direction = value; }
    int32_t NumTileX() const { return numTileX; }
    int32_t NumTileZ() const { return numTileZ; }
    float AdditionalPositionX() const { return additionalPositionX; }
};

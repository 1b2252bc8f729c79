#pragma once

#include "Scripts/Data/GameEnum.h"

/// What the finger input knows of a screw: its colour, a tap, and how many parts stand in its way.
class IScrew {
public:
    virtual ~IScrew() = default;
    virtual GameEnum::GameFaction Faction() const = 0;
    virtual void Select() = 0;
    virtual int CountBlockingObjects() = 0;
};

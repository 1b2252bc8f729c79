#pragma once

#include "Scripts/CoreGameplay/Visuals/MaterialPropertyBlockBase.h"
#include "Scripts/Data/GameEnum.h"

/// An obstacle tile's look: its colour.
class ObstacleTileMaterialPropertyBlock : public MaterialPropertyBlockBase {
public:
    void SetFaction(GameEnum::GameFaction faction);

private:
    bool _isHighlight = false;
};

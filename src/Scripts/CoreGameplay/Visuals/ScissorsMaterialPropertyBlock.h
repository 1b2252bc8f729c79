#pragma once

#include "Scripts/CoreGameplay/Visuals/MaterialPropertyBlockBase.h"
#include "Scripts/Data/GameEnum.h"

/// Scissors' look: their handles take the colour of the ropes they cut.
class ScissorsMaterialPropertyBlock : public MaterialPropertyBlockBase {
public:
    /// Colours the renderer's first material (the handles) alone.
    void SetFaction(GameEnum::GameFaction faction);
};

#pragma once

#include "Scripts/CoreGameplay/Visuals/MaterialPropertyBlockBase.h"

/// The arrow on a block that moves along one axis: masked to the board, so that it leaves with its block.
class ArrowMaterialPropertyBlock : public MaterialPropertyBlockBase {
public:
    /// Nothing of the arrow is drawn outside these world bounds; applied at once.
    void SetMaskingBound(float right, float left, float top, float bottom);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

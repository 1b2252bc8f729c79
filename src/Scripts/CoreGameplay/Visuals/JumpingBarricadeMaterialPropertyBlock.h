#pragma once

#include "Scripts/CoreGameplay/Visuals/MaterialPropertyBlockBase.h"

/// The hopping blocker's look: its picture slides sideways to fit the gate it stands at.
class JumpingBarricadeMaterialPropertyBlock : public MaterialPropertyBlockBase {
public:
    /// The sideways shift as the renderer's own material holds it.
    float GetPositionXAddition() const;
    /// Sets the sideways shift and applies it.
    void SetPositionXAddition(float value);
};

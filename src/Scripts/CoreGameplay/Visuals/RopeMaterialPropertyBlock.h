#pragma once

#include "Scripts/CoreGameplay/Visuals/MaterialPropertyBlockBase.h"
#include "Scripts/Data/GameEnum.h"

class BlendShapeRenderer;

/// A rope's look: its colour, and the morph that parts it when it is cut.
class RopeMaterialPropertyBlock : public MaterialPropertyBlockBase {
public:
    /// The rope's morphing renderer, looked up on this node at set-up when not set.
    Handle<BlendShapeRenderer> skinnedMeshRenderer;

    void Init() override;
    void SetFaction(GameEnum::GameFaction faction);
    /// Plays the cut's sound and parts the rope; the morph runs past its full weight, to 110.
    void Cut();
};

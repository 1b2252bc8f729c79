/*
 * Reads the sideways shift from the shared material but writes it to the property block, so a
 * value set here is not what the getter returns. Without a renderer or material the getter gives
 * 0.
 */
#include "Scripts/CoreGameplay/Visuals/JumpingBarricadeMaterialPropertyBlock.h"

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Render/MeshRenderer.h"

float JumpingBarricadeMaterialPropertyBlock::GetPositionXAddition() const {
    const MeshRenderer* renderer = _renderer ? _renderer.Get() : Get<MeshRenderer>();
    if (!renderer || !renderer->SharedMaterial()) return 0;
    return renderer->SharedMaterial()->GetFloat(GameConstants::ADDITION_POSITION_X);
}

void JumpingBarricadeMaterialPropertyBlock::SetPositionXAddition(float value) {
    Block().SetFloat(GameConstants::ADDITION_POSITION_X, value);
    Apply();
}

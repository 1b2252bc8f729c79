/*
 * Takes the board's bounds from the level loader's event and writes them into the arrow's property
 * block, all four before one Apply. The handler is added at creation and removed at destruction,
 * so the event keeps no pointer to a dead component.
 */
#include "Scripts/CoreGameplay/Visuals/ArrowMaterialPropertyBlock.h"

#include "Scripts/CoreGameplay/Level/LevelLoader.h"

void ArrowMaterialPropertyBlock::OnCreate() {
    Init();
    LevelLoader::updateBoundEvent += {this, &ArrowMaterialPropertyBlock::SetMaskingBound};
}

void ArrowMaterialPropertyBlock::OnDestroy() {
    LevelLoader::updateBoundEvent -= {this, &ArrowMaterialPropertyBlock::SetMaskingBound};
    CommonUtil::StopAllTweens(_tweens);
}

void ArrowMaterialPropertyBlock::SetMaskingBound(float right, float left, float top, float bottom) {
    MaterialPropertyBlock& block = Block();
    block.SetFloat("_BoundRight", right);
    block.SetFloat("_BoundLeft", left);
    block.SetFloat("_BoundTop", top);
    block.SetFloat("_BoundBottom", bottom);
    Apply();
}

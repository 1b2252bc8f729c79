#include "Scripts/CoreGameplay/Visuals/BlockMaterialPropertyBlock.h"

#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshOutline.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/CoreGameplay/Visuals/BlockMaterialsContainer.h"
#include "Scripts/CoreGameplay/Visuals/VisualTimings.h"
#include "Scripts/CoreGameplay/Visuals/VisualsLink.h"

void BlockMaterialPropertyBlock::OnCreate() {
    LevelLoader::updateBoundEvent += {this, &BlockMaterialPropertyBlock::SetMaskingBound};
    Init();
    SetFaction();
    SetTextureRotation();
}

void BlockMaterialPropertyBlock::OnDestroy() {
    LevelLoader::updateBoundEvent -= {this, &BlockMaterialPropertyBlock::SetMaskingBound};
    CommonUtil::StopAllTweens(_tweens);
    CommonUtil::StopAllTweens(_outlineTweens);
}

void BlockMaterialPropertyBlock::Init() {
    MaterialPropertyBlockBase::Init();
    if (!blockServiceLocator) blockServiceLocator = VisualsLink::FindBlockLocator(node());
    if (!outlineComponent) outlineComponent = Get<MeshOutline>();
    if (!meshFilter) meshFilter = Get<MeshFilter>();
}

void BlockMaterialPropertyBlock::SetFaction(GameEnum::GameFaction faction) {
    if (MeshRenderer* renderer = _renderer.Get(); renderer && blockMaterialsContainer) {
        const auto& materials = blockMaterialsContainer->BlockMaterials();
        if (size_t(faction) < materials.size()) renderer->SetSharedMaterial(materials[size_t(faction)]);
    }
    _cachedFaction = faction;
}

void BlockMaterialPropertyBlock::SetFaction() {
    if (const auto colour = VisualsLink::BlockColour(blockServiceLocator)) SetFaction(*colour);
}

void BlockMaterialPropertyBlock::SetTextureRotation() {
    Block().SetFloat("_Rotation", -node().Euler().y);
    Apply();
}

void BlockMaterialPropertyBlock::ShowOutline(bool show) {
    if (MeshOutline* outline = outlineComponent.Get()) outline->SetEnabled(show);
}

void BlockMaterialPropertyBlock::DisableOutline() { ShowOutline(false); }

void BlockMaterialPropertyBlock::HideOutlineCompletely() { CommonUtil::StopAllTweens(_outlineTweens); }

void BlockMaterialPropertyBlock::SetMaskingBound(float right, float left, float top, float bottom) {
    SetMaskingRight(right);
    SetMaskingLeft(left);
    SetMaskingTop(top);
    SetMaskingBottom(bottom);
}

void BlockMaterialPropertyBlock::SetMaskingRight(float right) { Block().SetFloat("_BoundRight", right); }
void BlockMaterialPropertyBlock::SetMaskingLeft(float left) { Block().SetFloat("_BoundLeft", left); }
void BlockMaterialPropertyBlock::SetMaskingTop(float top) { Block().SetFloat("_BoundTop", top); }
void BlockMaterialPropertyBlock::SetMaskingBottom(float bottom) { Block().SetFloat("_BoundBottom", bottom); }

void BlockMaterialPropertyBlock::SetMaskingTopBound(float top) {
    SetMaskingTop(top);
    SetMaskingBottom(-top);
}

void BlockMaterialPropertyBlock::Disintegrate(Direction direction) {
    MaterialPropertyBlock& block = Block();
    // A weight of -1 takes the side toward the gate first: up and right are the model's +y and +x.
    switch (direction) {
        case Direction::Up: block.SetFloat("_WeightClipZ", -1); break;
        case Direction::Down: block.SetFloat("_WeightClipZ", 1); break;
        case Direction::Right: block.SetFloat("_WeightClipX", -1); break;
        case Direction::Left: block.SetFloat("_WeightClipX", 1); break;
    }
    const Vec3 size = meshFilter && meshFilter->mesh ? meshFilter->mesh->Bounds().Size() : Vec3(0);
    if (direction == Direction::Up || direction == Direction::Down) {
        block.SetFloat("_MinPositionY", -size.y / 2);
        block.SetFloat("_MaxPositionY", size.y / 2);
    } else {
        block.SetFloat("_MinPositionX", -size.x / 2);
        block.SetFloat("_MaxPositionX", size.x / 2);
    }
    _tweens.push_back(Tween::Virtual(*this, 0, 1, VisualTimings::kClipSeconds,
                                     [this](float value) {
                                         Block().SetFloat("_ClipValue", value);
                                         Apply();
                                     })
                          .SetDelay(VisualTimings::kClipDelaySeconds)
                          .OnComplete([this] { Complete(); }));
    CommonUtil::StopAllTweens(_outlineTweens);
}

void BlockMaterialPropertyBlock::Complete() {
    node().SetActive(false);
    VisualsLink::CompleteBlock(blockServiceLocator);
}

void BlockMaterialPropertyBlock::StopDisintegrating() { CommonUtil::StopAllTweens(_tweens); }

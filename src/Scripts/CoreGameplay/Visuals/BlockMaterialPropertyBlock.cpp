/*
 * Writes the clip lines, direction and progress into one property block, and switches the held
 * block's outline. The outline, masking and exit methods call Init first, so they work before
 * OnCreate has run. When the clip ends, the block's object is switched off and the block is marked
 * done and announced.
 */
#include "Scripts/CoreGameplay/Visuals/BlockMaterialPropertyBlock.h"

#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshOutline.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Blocks/BlockServiceLocator.h"
#include "Scripts/CoreGameplay/Level/GameGeneralConfiguration.h"

namespace {
// The clip waits this share of the exit time, then runs over the next share.
constexpr float kClipDelayShare = 0.1f;
constexpr float kClipShare = 0.5f;
}  // namespace

void BlockMaterialPropertyBlock::Init() {
    if (!_renderer) _renderer = Get<MeshRenderer>();
    if (!_propertyBlock) _propertyBlock.emplace();
    if (!blockServiceLocator) blockServiceLocator = Get<BlockServiceLocator>();
    if (!meshFilter) meshFilter = Get<MeshFilter>();
    if (!outlineComponent) outlineComponent = Get<MeshOutline>();
}

// The clip's callbacks hold `this`, so they must not outlive the component.
void BlockMaterialPropertyBlock::OnDestroy() {
    CommonUtil::StopAllTweens(_tweens);
    CommonUtil::StopAllTweens(_outlineTweens);
}

void BlockMaterialPropertyBlock::Apply() {
    if (MeshRenderer* renderer = _renderer.Get()) renderer->SetPropertyBlock(*_propertyBlock);
}

void BlockMaterialPropertyBlock::ShowOutline(bool show) {
    Init();
    if (MeshOutline* outline = outlineComponent.Get()) outline->SetEnabled(show);
}

// Only written here, as in the three setters below: the renderer gets the value with the next
// Apply, which the clip in Disintegrate makes at each step.
void BlockMaterialPropertyBlock::SetMaskingRight(float right) {
    Init();
    _propertyBlock->SetFloat("_BoundRight", right);
}

void BlockMaterialPropertyBlock::SetMaskingLeft(float left) {
    Init();
    _propertyBlock->SetFloat("_BoundLeft", left);
}

void BlockMaterialPropertyBlock::SetMaskingTop(float top) {
    Init();
    _propertyBlock->SetFloat("_BoundTop", top);
}

void BlockMaterialPropertyBlock::SetMaskingBottom(float bottom) {
    Init();
    _propertyBlock->SetFloat("_BoundBottom", bottom);
}

void BlockMaterialPropertyBlock::Disintegrate(Direction direction) {
    Init();
    const bool alongZ = direction == Direction::Up || direction == Direction::Down;
    // The sign tells the two ways along an axis apart: -1 for Up and Right, 1 for Down and Left.
    switch (direction) {
        case Direction::Up: _propertyBlock->SetFloat("_WeightClipZ", -1); break;
        case Direction::Down: _propertyBlock->SetFloat("_WeightClipZ", 1); break;
        case Direction::Right: _propertyBlock->SetFloat("_WeightClipX", -1); break;
        case Direction::Left: _propertyBlock->SetFloat("_WeightClipX", 1); break;
    }
    // Travel along the board's z is measured on the mesh's own y, so a mesh 4 units long in y
    // gives -2 to 2. The range is centred on the mesh's origin and shrinks to 0 when there is no
    // mesh.
    const Vec3 size = meshFilter && meshFilter->mesh ? meshFilter->mesh->Bounds().Size() : Vec3(0);
    _propertyBlock->SetFloat(alongZ ? "_MinPositionY" : "_MinPositionX", -(alongZ ? size.y : size.x) / 2);
    _propertyBlock->SetFloat(alongZ ? "_MaxPositionY" : "_MaxPositionX", (alongZ ? size.y : size.x) / 2);

    const float exitTime = GameGeneralConfiguration::DISINTEGRATION_TIME;
    // With an exit time of 1 s the clip starts at 0.1 s and is complete at 0.6 s.
    _tweens.push_back(Tween::Virtual(*this, 0, 1, kClipShare * exitTime,
                                     [this](float clip) {
                                         _propertyBlock->SetFloat("_ClipValue", clip);
                                         Apply();
                                     })
                          .SetDelay(kClipDelayShare * exitTime)
                          .OnComplete([this] {
                              node().SetActive(false);
                              if (BaseBlock* block = blockServiceLocator ? blockServiceLocator->block.Get() : nullptr) {
                                  // Done is set before the announcement, so that listeners find
                                  // the block already done.
                                  block->blockProperty.SetDone(true);
                                  block->InvokeBlockCompletedEvent();
                              }
                          }));
    // Runs as the exit begins, not when the clip ends.
    CommonUtil::StopAllTweens(_outlineTweens);
}

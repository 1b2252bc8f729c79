/*
 * Colours a rope through its property block and, on a cut, tweens blend shape 0 from weight 0 to
 * 110.
 */
#include "Scripts/CoreGameplay/Visuals/RopeMaterialPropertyBlock.h"

#include "Kit/Sounds/SoundsController.h"
#include "Platform/Render/BlendShapeRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Visuals/VisualTimings.h"
#include "Scripts/Utility/FactionUtility.h"

namespace {
// The tween runs a little past 1, so the parted rope ends a little beyond its shape at full weight.
constexpr float kCutEnd = 1.1f;
constexpr float kFullWeight = 100;
}  // namespace

void RopeMaterialPropertyBlock::Init() {
    MaterialPropertyBlockBase::Init();
    // A renderer set beforehand is kept; the lookup only fills an empty handle.
    if (!skinnedMeshRenderer) skinnedMeshRenderer = Get<BlendShapeRenderer>();
}

void RopeMaterialPropertyBlock::SetFaction(GameEnum::GameFaction faction) {
    Block().SetColor("_Color", FactionUtility::GetColorForFaction(faction));
    Apply();
}

void RopeMaterialPropertyBlock::Cut() {
    SoundsController::PlaySound(SoundType::RopeCut);
    _tweens.push_back(Tween::Virtual(*this, 0, kCutEnd, VisualTimings::kRopeCutSeconds, [this](float value) {
        // The handle is resolved again on each step, so the morph is skipped when no renderer is
        // there. A value of 0.5 gives weight 50.
        if (BlendShapeRenderer* renderer = skinnedMeshRenderer.Get())
            renderer->SetBlendShapeWeight(0, value * kFullWeight);
        Apply();
    }));
}

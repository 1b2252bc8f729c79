#include "Scripts/CoreGameplay/SpecialElements/Scissors.h"

#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Visuals/ScissorsMaterialPropertyBlock.h"

namespace {
constexpr float kShownScale = 1.5f;
constexpr float kShowSeconds = 0.3f;
// A snip: each blade turns this far past closed and back.
constexpr float kSnipAngle = 35;
constexpr float kSnipSeconds = 0.2f;
}  // namespace

void Scissors::OnValidate() {
    if (!scissorsMaterialPropertyBlock.empty()) UpdateScissorFaction();
}

// Their model is made to lie right on the carrier with the object turned this way; the flights start from there.
void Scissors::OnCreate() {
    UpdateScissorFaction();
    node().SetEuler({90, 180, 0});
}

void Scissors::UpdateScissorFaction() {
    for (const auto& look : scissorsMaterialPropertyBlock)
        if (look) look->SetFaction(faction);
}

void Scissors::Show() {
    Tween::Scale(node(), kShownScale, kShowSeconds).OnComplete([this] { node().SetActive(true); });
}

void Scissors::Hide() {
    Tween::Scale(node(), 0.f, kShowSeconds).OnComplete([this] { node().SetActive(false); });
}

void Scissors::CutAnimation() {
    if (halfOne) Tween::LocalRotation(*halfOne, Vec3(0, 0, -kSnipAngle), kSnipSeconds).SetLoops(2, LoopType::Yoyo);
    if (halfTwo) Tween::LocalRotation(*halfTwo, Vec3(0, 0, kSnipAngle), kSnipSeconds).SetLoops(2, LoopType::Yoyo);
}

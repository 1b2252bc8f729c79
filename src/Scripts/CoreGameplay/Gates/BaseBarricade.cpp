#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"

#include <fmt/core.h>

#include "Kit/Events/BlockEvents.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/WorldText.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Gates/BarricadeServiceLocator.h"
#include "Scripts/CoreGameplay/Visuals/BarricadeFaction.h"
#include "Scripts/CoreGameplay/Visuals/BoardMarkers.h"

namespace {

// The gate settles on the grid this long after its first frame, once the level has placed it.
constexpr float kSnapDelay = 0.25f;
// The ice's count is laid flat this long after the gate is made, once the level has turned the gate.
constexpr float kTextRotationDelay = 0.7f;
// Lying flat, its letters' tops toward the top of the screen, whichever way the gate faces.
const Vec3 kTextEuler{90, 90, 90};

const PhysicsMaterial kSlippery{0, 0, 0, PhysicsCombine::Minimum, PhysicsCombine::Minimum};

}  // namespace

void BaseBarricade::OnValidate() {
    ShowColour();
    if (GateStars* stars = node().GetInChildren<GateStars>(true)) stars->node().SetActive(isStarGate);
    if (Node* shutter = node().Find(kShutterName)) shutter->SetActive(isMetalGate);
    if (iceMesh) iceMesh->SetActive(isIceGate);
}

void BaseBarricade::OnCreate() {
    ShowColour();
    if (Node* ice = iceMesh.Get()) {
        breakIceFX = ice->GetInChildren<ParticleSystem>(true);
        if (breakIceFX) breakIceFX->node().SetActive(true);
        remainingBlockToMeltText = ice->GetInChildren<WorldText>();
    }
    if (!isIceGate) return;
    isFrozen = true;
    ShowCount();
    Tween::DelayedCall(*this, kTextRotationDelay, [this] { DelayedTextRotation(); });
}

void BaseBarricade::OnStart() {
    Tween::DelayedCall(*this, kSnapDelay, [this] { SnapPosition(); });
    if (gateCollider) gateCollider->node().SetLayer(Layers::kIgnoreRaycast);
}

void BaseBarricade::OnEnable() {
    BaseBlock::blockCompletedEvent += {this, &BaseBarricade::BreakIce};
    EventManager::OnBlockDestoyByProjectile += {this, &BaseBarricade::HandleBlockDestroyByProjectile};
}

void BaseBarricade::OnDisable() {
    BaseBlock::blockCompletedEvent -= {this, &BaseBarricade::BreakIce};
    EventManager::OnBlockDestoyByProjectile -= {this, &BaseBarricade::HandleBlockDestroyByProjectile};
}

void BaseBarricade::ShowColour() {
    if (BarricadeServiceLocator* locator = barricadeServiceLocator.Get())
        if (BarricadeFaction* look = locator->barricadeFaction.Get()) look->SetFaction(Faction());
}

void BaseBarricade::ShowCount() {
    if (WorldText* text = remainingBlockToMeltText.Get()) text->SetText(fmt::format("{}", blocksToBreakIce));
}

void BaseBarricade::BreakIce() {
    if (!isIceGate || blocksToBreakIce <= 0) return;
    --blocksToBreakIce;
    ParticleSystem* burst = breakIceFX.Get();
    if (burst) burst->Play();
    if (blocksToBreakIce == 0) {
        isFrozen = false;
        // The last burst is the ice flying apart: it leaves the cover, or it would vanish with it.
        if (burst && iceMesh && burst->node().IsChildOf(*iceMesh)) burst->node().SetParent(&node());
        if (WorldText* text = remainingBlockToMeltText.Get()) text->node().SetActive(false);
        if (iceMesh) iceMesh->SetActive(false);
    }
    ShowCount();
}

void BaseBarricade::HandleBlockDestroyByProjectile(BaseBlock* /*block*/) { BreakIce(); }

void BaseBarricade::SnapPosition() {
    originalRotation = node().Rotation();
    const Vec3 position = node().Position();
    node().SetPosition({Math::RoundHalfEven(position.x), position.y, Math::RoundHalfEven(position.z)});
    node().SetLocalScale(Math::RoundHalfEven(node().LocalScale()));
    if (BoxCollider* opening = gateCollider.Get()) {
        opening->center = Math::RoundHalfEven(opening->center);
        opening->size = Math::RoundHalfEven(opening->size);
        opening->material = kSlippery;
    }
}

void BaseBarricade::DelayedTextRotation() {
    if (WorldText* text = remainingBlockToMeltText.Get()) text->node().SetEuler(kTextEuler);
}

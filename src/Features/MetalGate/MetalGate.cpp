/*
 * Flips a gate between open and shut when a block exit completes or the player revives from a gate
 * loss. Both handlers end in SwitchGate, which changes isOpen and the collider layer at once and
 * leaves the blend shape to a tween. Code that asks IsOpen therefore gets the new state while the
 * shutter is still moving. Listening starts in OnEnable and stops in OnDisable.
 */
#include "Features/MetalGate/MetalGate.h"

#include <fmt/core.h>

#include <algorithm>

#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/BoosterEvents.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/BlendShapeRenderer.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Common/Logger.h"
#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"

namespace {

// Reads the config anew at each switch, and takes the time of a default-built GameConfig while
// none is set.
float SwitchSeconds() {
    static const GameConfig defaults;
    return (Configs::GameConfigs ? *Configs::GameConfigs : defaults).GateSwichTime;
}

}  // namespace

GameEnum::GameFaction MetalGate::Faction() const {
    return baseBarricade ? baseBarricade->Faction() : GameEnum::GameFaction::Disabled;
}

void MetalGate::OnValidate() {
    if (!skinnedMeshRenderer || !baseBarricade) CacheComponents();
    // The weight is set directly here, without a tween, so the shutter matches isOpen straight
    // away.
    SetBlendShapeWeight(0, isOpen ? kOpenWeight : kClosedWeight);
}

void MetalGate::OnCreate() {
    CacheComponents();
    SetupLayer();
}

void MetalGate::CacheComponents() {
    if (!skinnedMeshRenderer) skinnedMeshRenderer = Get<BlendShapeRenderer>();
    if (!baseBarricade) baseBarricade = node().GetInParent<BaseBarricade>();
}

void MetalGate::SetupLayer() {
    // A gate that is no metal gate has no shutter to bar it.
    const bool isMetal = baseBarricade && baseBarricade->isMetalGate;
    // Only a metal gate with isOpen false ends on the skipped layer. Without a barricade isMetal
    // is false, and the colliders stay on the default layer.
    SetCollidersLayer(!isMetal || isOpen);
}

void MetalGate::SetCollidersLayer(bool open) {
    for (const auto& collider : gateColliders)
        if (collider) collider->node().SetLayer(open ? Layers::kDefault : Layers::kIgnoreRaycast);
}

void MetalGate::RegisterEvents() {
    EventManager::OnBlockExitComplete += {this, &MetalGate::HandleBlockExitComplete};
    EventManager::OnGateFailReviveEvent += {this, &MetalGate::HandleGateFailRevive};
}

void MetalGate::UnregisterEvents() {
    EventManager::OnBlockExitComplete -= {this, &MetalGate::HandleBlockExitComplete};
    EventManager::OnGateFailReviveEvent -= {this, &MetalGate::HandleGateFailRevive};
}

void MetalGate::SetBlendShapeWeight(int index, float weight) {
    BlendShapeRenderer* renderer = skinnedMeshRenderer.Get();
    if (!renderer) {
        Log::Error("{}: the shutter's blend-shape renderer is missing", node().Name());
        return;
    }
    // A mesh without blend shapes has a count of 0, so even index 0 is refused here.
    if (index < 0 || index >= renderer->BlendShapeCount()) {
        Log::Error("Invalid blend shape index: {}", index);
        return;
    }
    renderer->SetBlendShapeWeight(index, std::clamp(weight, 0.f, 100.f));
}

void MetalGate::SwitchGate() {
    isOpen = !isOpen;
    SetCollidersLayer(isOpen);
    // isOpen already holds the new state, so opening runs from 100 to 15 and shutting from 15 to
    // 100.
    const float from = isOpen ? kClosedWeight : kOpenWeight;
    const float to = isOpen ? kOpenWeight : kClosedWeight;
    // A switch that comes while the last one still moves takes over from it, so the shutter ends where the gate is.
    _switchTween.Kill();
    _switchTween =
        Tween::Virtual(*this, from, to, SwitchSeconds(), [this](float weight) { SetBlendShapeWeight(0, weight); });
}

void MetalGate::HandleBlockExitComplete(BaseBlock* /*block*/) { SwitchGate(); }

void MetalGate::HandleGateFailRevive(FailState state) {
    // The state is only logged: whatever it is, the gate flips, and one that stood shut at the
    // loss is open afterwards.
    Logger::Log(fmt::format("HandleGateFailRevive: {}", EnumName(state)));
    SwitchGate();
}

/*
 * A block that refuses to move until enough other blocks are gone. Completed blocks and rocket
 * hits both feed one countdown, and the frozen flag decides whether Move and Stop reach the base
 * block. At zero the flag clears and the ice gives way to the block's own mesh.
 */
#include "Scripts/CoreGameplay/SpecialElements/FreezeBlock.h"

#include <string>

#include "Kit/Events/BlockEvents.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/UI/WorldText.h"
#include "Scripts/CoreGameplay/SpecialElements/RefusalPulse.h"

void FreezeBlock::MoreLogicInAwake() {
    _meshRenderer = Get<MeshRenderer>();
    // The block's own mesh stays hidden while it is frozen; the last melting step enables it
    // again.
    if (MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetEnabled(false);
    blockCompletedEvent += {this, &FreezeBlock::OnBlockDisintegrated};
    _isFreeze = true;
    ShowCount();
}

void FreezeBlock::MoreLogicOnDestroy() { blockCompletedEvent -= {this, &FreezeBlock::OnBlockDisintegrated}; }

void FreezeBlock::OnEnable() {
    BaseBlock::OnEnable();
    EventManager::OnBlockDestoyByProjectile += {this, &FreezeBlock::HandleBlockDestroyByProjectile};
}

void FreezeBlock::OnDisable() {
    BaseBlock::OnDisable();
    EventManager::OnBlockDestoyByProjectile -= {this, &FreezeBlock::HandleBlockDestroyByProjectile};
}

// Any block the rocket destroys melts the ice a step, this one included.
void FreezeBlock::HandleBlockDestroyByProjectile(BaseBlock* /*block*/) { OnBlockDisintegrated(); }

void FreezeBlock::OnBlockDisintegrated() {
    // Blocks keep completing after the thaw; this keeps the count from going negative and the
    // effect from replaying. From 2, the first call leaves 1 and the ice stands, the second
    // reaches 0 and thaws.
    if (remainingBlockToMelt <= 0) return;
    --remainingBlockToMelt;
    if (ParticleSystem* fx = breakIceFx.Get()) fx->Play();
    if (remainingBlockToMelt == 0) {
        _isFreeze = false;
        if (MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetEnabled(true);
        if (remainingBlockToMeltText) remainingBlockToMeltText->node().SetActive(false);
        if (ice) ice->SetActive(false);
    }
    ShowCount();
}

void FreezeBlock::ShowCount() {
    if (remainingBlockToMeltText) remainingBlockToMeltText->SetText(std::to_string(remainingBlockToMelt));
}

void FreezeBlock::Move(Vec2 direction) {
    if (!_isFreeze) return BaseBlock::Move(direction);
    RefusalPulse::Play(node(), _isInTransition, _tweens);
}

void FreezeBlock::Stop() {
    // While frozen, Move never reached the base block, so there is no movement for it to stop.
    if (!_isFreeze) BaseBlock::Stop();
}

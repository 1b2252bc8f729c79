/*
 * Keeps a block from moving until enough others are completed. Each blockCompletedEvent takes one
 * off the count; at 0 the planks and label are hidden and Move and Stop reach BaseBlock.
 */
#include "Scripts/CoreGameplay/SpecialElements/WoodenBlock.h"

#include <string>

#include "Platform/Render/ParticleSystem.h"
#include "Platform/UI/WorldText.h"

void WoodenBlock::MoreLogicInAwake() {
    blockCompletedEvent += {this, &WoodenBlock::OnBlockDisintegrated};
    _isFreeze = true;
    ShowCount();
}

// Matches the subscription made in awake, so the event keeps no handler of a destroyed block.
void WoodenBlock::MoreLogicOnDestroy() { blockCompletedEvent -= {this, &WoodenBlock::OnBlockDisintegrated}; }

void WoodenBlock::OnBlockDisintegrated() {
    // Blocks go on being completed after the planks are off; this keeps the effect from playing
    // again.
    if (remainingBlockToMelt <= 0) return;
    --remainingBlockToMelt;
    if (remainingBlockToMelt == 0) {
        _isFreeze = false;
        if (remainingBlockToMeltText) remainingBlockToMeltText->node().SetActive(false);
        if (ice) ice->SetActive(false);
        if (ParticleSystem* fx = breakIceFx.Get()) fx->Play();
    }
    ShowCount();
}

void WoodenBlock::ShowCount() {
    if (remainingBlockToMeltText) remainingBlockToMeltText->SetText(std::to_string(remainingBlockToMelt));
}

void WoodenBlock::Move(Vec2 direction) {
    if (!_isFreeze) BaseBlock::Move(direction);
}

void WoodenBlock::Stop() {
    if (!_isFreeze) BaseBlock::Stop();
}

/*
 * Tracks how many blocks a level has left and raises the win when none remain. The level loader's
 * list sets the total and the starting count. After that, a completed block leads to a fresh count
 * over the list rather than a decrement, so two completions close together cannot take one block
 * off twice. A projectile hit first rebuilds the list from the loaded scenes, then goes through
 * the same delayed recount.
 */
#include "Scripts/CoreGameplay/Blocks/BlockManager.h"

#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"

namespace {
// A gone block is counted out this long after it went (real seconds), once its object is surely inactive.
constexpr float kRecountDelay = 0.1f;
}  // namespace

void BlockManager::OnCreate() {
    LevelLoader::sendLevelBaseBlocksDataEvent += {this, &BlockManager::ReceiveBaseBlockesData};
    BaseBlock::blockCompletedEvent += {this, &BlockManager::OnBlockCompleted};
    EventManager::OnBlockDestoyByProjectile += {this, &BlockManager::HandleBlockDestoyByProjectile};
}

void BlockManager::OnDestroy() {
    LevelLoader::sendLevelBaseBlocksDataEvent -= {this, &BlockManager::ReceiveBaseBlockesData};
    BaseBlock::blockCompletedEvent -= {this, &BlockManager::OnBlockCompleted};
    EventManager::OnBlockDestoyByProjectile -= {this, &BlockManager::HandleBlockDestoyByProjectile};
}

void BlockManager::ReceiveBaseBlockesData(const std::vector<BaseBlock*>& blocks) {
    _blocks.assign(blocks.begin(), blocks.end());
    _totalBlocks = _remainingBlocks = int(blocks.size());
    EventManager::DoFireSetLevelTotalBlocks(_totalBlocks);
    EventManager::DoFireUpdateRemainingBlocks(_remainingBlocks);
}

void BlockManager::OnBlockCompleted() {
    Tween::DelayedCall(
        *this, kRecountDelay, [this] { Recount(); }, true);
}

void BlockManager::Recount() {
    int remaining = 0;
    // An empty handle counts as gone, just like an inactive block: of 5 entries with 1 empty and 2
    // inactive, 2 remain.
    for (const auto& block : _blocks)
        if (block && block->IsActiveAndEnabled()) ++remaining;
    _remainingBlocks = remaining;
    EventManager::DoFireUpdateRemainingBlocks(_remainingBlocks);
    if (_remainingBlocks <= 0) winLevelEvent.Invoke();
}

void BlockManager::HandleBlockDestoyByProjectile(BaseBlock* /*block*/) {
    Tween::DelayedCall(
        *this, kRecountDelay,
        [this] {
            // The rebuilt list's size is announced first; only the recount, another 0.1 s later,
            // tests which blocks are active and can raise the win, about 0.2 s after the hit.
            FindBlocksInScenes();
            EventManager::DoFireUpdateRemainingBlocks(_remainingBlocks);
            OnBlockCompleted();
        },
        true);
}

void BlockManager::FindBlocksInScenes() {
    _blocks.clear();
    for (int i = 0; i < SceneManager::Count(); ++i)
        for (const auto& root : SceneManager::At(i).Roots())
            for (BaseBlock* block : root->GetAllInChildren<BaseBlock>()) _blocks.emplace_back(block);
    _remainingBlocks = int(_blocks.size());
}

/*
 * Switches a block's marks on and off in answer to the show, hide and close events, which it hears
 * only while enabled. The picked mark is remembered between events, so that hiding and closing
 * both leave it up until the next show clears it.
 */
#include "Features/Rocket/BlockTilesContainer.h"

#include <algorithm>

#include "Features/Rocket/BlockTile.h"
#include "Kit/Events/BlockEvents.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

void BlockTilesContainer::OnCreate() {
    parentBlock = node().GetInParent<BaseBlock>();
    if (tiles.empty())
        for (BlockTile* tile : node().GetAllInChildren<BlockTile>(true)) tiles.emplace_back(tile);
    // Done before the test for an inner block, so the marks start hidden in both cases.
    SetAll(false);
    BaseBlock* block = parentBlock.Get();
    // Only the direct parent node counts: the block is an inner one when that node carries a
    // BaseBlock itself. Both sides are then flagged as layered.
    Node* above = block ? block->node().Parent() : nullptr;
    if (BaseBlock* outer = above ? above->Get<BaseBlock>() : nullptr) {
        // An inner block is not a target until its outer block has gone and let it out.
        outer->isLayeredBlock = true;
        isLayeredBlock = true;
        targetTile = nullptr;
        // Disabled, the holder is not subscribed, so a show event cannot reveal an inner block's
        // marks.
        SetEnabled(false);
    }
}

void BlockTilesContainer::OnEnable() {
    EventManager::OnBlockTargetsShow += {this, &BlockTilesContainer::HandleShow};
    EventManager::OnBlockTargetsHide += {this, &BlockTilesContainer::HandleHide};
    EventManager::OnBlockTargetsClose += {this, &BlockTilesContainer::HandleClose};
}

void BlockTilesContainer::OnDisable() {
    EventManager::OnBlockTargetsShow -= {this, &BlockTilesContainer::HandleShow};
    EventManager::OnBlockTargetsHide -= {this, &BlockTilesContainer::HandleHide};
    EventManager::OnBlockTargetsClose -= {this, &BlockTilesContainer::HandleClose};
}

void BlockTilesContainer::RemoveTile(BlockTile* tileToRemove) {
    // Compares live pointers, so passing null drops the entries whose marks are already gone.
    std::erase_if(tiles, [tileToRemove](const Handle<BlockTile>& tile) { return tile.Get() == tileToRemove; });
}

// A double block on an obstacle tile cannot be hit, so it shows no targets.
bool BlockTilesContainer::IsHeldOnObstacle() const {
    const BaseBlock* block = parentBlock.Get();
    return block && block->IsDoubleBlock() && block->IsOnObstacleTile();
}

void BlockTilesContainer::HandleShow() {
    if (IsHeldOnObstacle()) return;
    // Forgets the last pick first; otherwise a later close would spare a mark from an earlier
    // round.
    targetTile = nullptr;
    SetAll(true);
}

void BlockTilesContainer::HandleHide(BlockTile* picked) {
    if (IsHeldOnObstacle()) return;
    // A null pick, as the target button sends, matches no live mark, so all of them hide. With a
    // real pick, the block that owns it keeps that one mark and the other blocks hide theirs.
    targetTile = picked;
    for (const Handle<BlockTile>& tile : tiles)
        if (tile && tile.Get() != targetTile.Get()) tile->node().SetActive(false);
}

void BlockTilesContainer::HandleClose() {
    if (IsHeldOnObstacle()) return;
    // Relies on the pick stored by the last hide: after a pick that mark stays up, and with none
    // the whole set hides.
    for (const Handle<BlockTile>& tile : tiles)
        if (tile && tile.Get() != targetTile.Get()) tile->node().SetActive(false);
}

void BlockTilesContainer::SetAll(bool active) {
    for (const Handle<BlockTile>& tile : tiles)
        if (tile) tile->node().SetActive(active);
}

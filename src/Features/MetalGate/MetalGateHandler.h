#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class BaseBlock;
class MetalGate;

/// Watches a level's metal gates: when every block still on the board has a metal gate of its colour and none of
/// those gates is open, no move can finish the level, and it is lost with the cause GateClosed.
///
/// Its lists are made again at each level load and each rocket split, and shrink with each completed exit and
/// magnet pull. One stands in the level scene.
class MetalGateHandler : public Component {
public:
    /// Every metal gate of the level.
    std::vector<Handle<MetalGate>> metalGates;
    /// The remaining blocks that have a metal gate of their colour, open or not.
    std::vector<Handle<BaseBlock>> blocksWithMetalGates;
    /// The blocks still on the board.
    std::vector<Handle<BaseBlock>> remainingBlocks;

    /// Finds the level's metal gates and blocks.
    void HandleLevelLoaded();
    bool LevelHasMetalGates() const { return !metalGates.empty(); }
    /// A block is gone (or is being pulled away): it no longer counts, and the board is looked at half a second
    /// later, once the gates have switched.
    void HandleBlockExitComplete(BaseBlock* block);
    /// A rocket split a block into new ones: the lists are made again, without the split block.
    void HandleBlockDestoyByProjectile(BaseBlock* block);
    /// Raises the gate loss when every remaining block waits on a shut metal gate of its colour.
    void CheckGateFailScenario();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasMetalGateOfColour(const BaseBlock& block, bool openOnly) const;
    void Forget(const BaseBlock* block);
};

#pragma once

#include "Platform/Core/Handle.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

class Node;
class ParticleSystem;
class WorldText;

/// A block boarded up with planks until a number of other blocks have left; its count shows on the planks. Unlike a
/// frozen block it keeps its own mesh in view, does not pulse when dragged, and counts only completed blocks: the
/// rocket's hits and the boosters treat it as a plain block.
class WoodenBlock : public BaseBlock {
public:
    /// Completed blocks still needed; a block made with none stays boarded up.
    int remainingBlockToMelt = 0;
    /// The planks.
    Handle<Node> ice;
    Handle<WorldText> remainingBlockToMeltText;
    /// Played once, when the planks come off.
    Handle<ParticleSystem> breakIceFx;

    /// Still boarded up.
    bool IsFreeze() const { return _isFreeze; }
    int RemainingBlocksToMelt() const { return remainingBlockToMelt; }

    /// One step toward taking the planks off; nothing once they are off.
    void OnBlockDisintegrated();

    void Move(Vec2 direction) override;
    void Stop() override;

protected:
    void MoreLogicInAwake() override;
    void MoreLogicOnDestroy() override;

private:
    void ShowCount();

    bool _isFreeze = false;
};

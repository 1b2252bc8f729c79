#pragma once

#include "Platform/Core/Handle.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

class MeshRenderer;
class Node;
class ParticleSystem;
class WorldText;

/// A block in an ice shell that cannot move until a number of other blocks have been completed; its count shows on
/// the shell. Every completed block, and every block the rocket destroys, melts it one step; the hammer, the magnet
/// and the rocket melt it a step directly. Dragged while frozen it pulses instead of moving, and a release leaves it
/// where it is. Its own mesh is hidden while the shell is on.
class FreezeBlock : public BaseBlock {
public:
    /// Completed blocks still needed.
    int remainingBlockToMelt = 3;
    /// The ice shell; hidden when the block thaws.
    Handle<Node> ice;
    Handle<WorldText> remainingBlockToMeltText;
    /// Played at every melt step.
    Handle<ParticleSystem> breakIceFx;

    /// Still frozen.
    bool IsFreeze() const { return _isFreeze; }
    int RemainingBlocksToMelt() const { return remainingBlockToMelt; }

    /// One melt step; nothing once thawed.
    void OnBlockDisintegrated();

    void Move(Vec2 direction) override;
    void Stop() override;

protected:
    void MoreLogicInAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void MoreLogicOnDestroy() override;

    bool _isFreeze = false;

private:
    void HandleBlockDestroyByProjectile(BaseBlock* block);
    void ShowCount();

    bool _isInTransition = false;
    Handle<MeshRenderer> _meshRenderer;
};

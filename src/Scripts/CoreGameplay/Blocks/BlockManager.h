#pragma once

#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class BaseBlock;

/// The level's count of blocks: it takes the blocks from the level loader, recounts those still on the board a
/// moment after each one is gone, reports the counts, and announces the win when none is left.
///
/// A block counts as long as its object is active, so a block in the middle of its exit slide still counts.
class BlockManager : public Component {
public:
    /// No block is left on the board. It may come more than once for one level; the state machine takes the first.
    static inline Event<> winLevelEvent;

    int TotalBlocks() const { return _totalBlocks; }
    int RemainingBlocks() const { return _remainingBlocks; }

    /// The blocks of a newly placed level: reports them as the total and as remaining.
    void ReceiveBaseBlockesData(const std::vector<BaseBlock*>& blocks);
    /// A block is gone: recounts 0.1 s later.
    void OnBlockCompleted();
    /// A rocket destroyed a block and may have split it: 0.1 s later the blocks are found afresh in the scenes, and
    /// counted again 0.1 s after that.
    void HandleBlockDestoyByProjectile(BaseBlock* block);
    /// Counts the blocks still on the board, reports the number, and announces the win when there are none. After a
    /// revive the state machine asks again, since a win found while the level stood lost was refused.
    void Recount();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void FindBlocksInScenes();

    int _totalBlocks = 0;
    int _remainingBlocks = 0;
    std::vector<Handle<BaseBlock>> _blocks;
};

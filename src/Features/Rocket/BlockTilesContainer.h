#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class BaseBlock;
class BlockTile;

/// Holds a block's target marks and shows them while the rocket mode is open. The picked mark stays up while the
/// rocket flies to it. An inner block's marks stay hidden, and its holder off, until its outer block lets it out.
class BlockTilesContainer : public Component {
public:
    /// The marks; every BlockTile below the holder, inactive ones too, when left empty.
    std::vector<Handle<BlockTile>> tiles;
    Handle<BaseBlock> parentBlock;
    /// Its block sits inside another.
    bool isLayeredBlock = false;
    /// The picked mark, kept as it is when the others hide.
    Handle<BlockTile> targetTile;

    void RemoveTile(BlockTile* tileToRemove);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleShow();
    void HandleHide(BlockTile* picked);
    void HandleClose();
    void SetAll(bool active);
    bool IsHeldOnObstacle() const;
};

#pragma once

#include <memory>
#include <vector>

#include "Features/Rocket/ShapeData.h"
#include "Platform/Core/Handle.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class BaseBlock;
class BlockTile;
class Material;

/// What a rocket does to a block: it takes the player's (or the loadout's) pick of one cell and sends the rocket,
/// and when a rocket lands it either strips the block of one special state (ice, lock, rope, bomb, glue) or splits
/// it: the hit cell goes, the cells left fall into pieces that touch by a side, and each piece whose shape the
/// catalogue knows becomes a new block of the old one's colour, star, axis, inner block, and (for one piece, drawn
/// at random) key and scissors.
///
/// A landing names no target: every block marked by a pick reacts to the first rocket that lands. An inner block's
/// split is off until its outer block lets it out.
class BlockSplit : public Component {
public:
    /// Where the booster's rocket starts, above and behind the board.
    static constexpr Vec3 kBoosterSource{0, 10, -20};

    /// The cells, in reading order (top row first): the first of each piece is the one its shape is keyed from.
    std::vector<Handle<BlockTile>> tiles;
    std::vector<std::vector<Handle<BlockTile>>> newShapeGroup;
    std::shared_ptr<Material> blockMaterial;
    Handle<BaseBlock> baseBlock;
    GameEnum::GameFaction blockFaction = GameEnum::GameFaction::Red;
    GameEnum::GameFaction childBlockFaction = GameEnum::GameFaction::Red;
    Handle<Rigidbody> rbNewBlock;
    RigidbodyConstraints rigidbodyConstraints = RigidbodyConstraints::None;
    const ShapeData* matchingShape = nullptr;
    bool isStarBlock = false;
    bool isScissorBlock = false;
    /// A rocket is on its way here.
    bool isTarget = false;
    Handle<Node> arrow;
    GameEnum::GameFaction scissorFaction = GameEnum::GameFaction::Red;
    bool isScissorSingleUse = false;
    Handle<BlockTile> targetTile;
    /// The new block (by creation index) that takes the key and the scissors.
    int randomNum = 0;
    int shapeCounter = 0;
    Handle<Node> blockKey;
    bool isZPosFrozen = false;
    bool isXPosFrozen = false;
    bool offsetArrow = false;
    int arrowSize = 0;
    float xPos = 0;
    float yPos = 0;

    /// The player's pick: sends the booster's rocket unless the cell is not this block's or the block is a double
    /// block on an obstacle tile. True when the rocket is on its way.
    bool RemoveTile(BlockTile* tileToRemove);
    /// The loadout's pick, from `source`; a double block that is tied and on an obstacle tile refuses it.
    void RemoveTilePreLevel(BlockTile* tileToRemove, Vec3 source);

    /// The cells left, in pieces that touch by a side, each seeded by its first cell in `tiles` order.
    std::vector<std::vector<Handle<BlockTile>>> SplitIntoConnectedGroups() const;
    /// The cells of `tiles` beside `tile` (one step along one axis).
    std::vector<Handle<BlockTile>> GetAdjacentTiles(const BlockTile& tile) const;
    /// Turns an offset in the block's turned grid back into its unturned grid, for a turn of `angle` degrees about
    /// the vertical; an angle that is no quarter turn is warned about and leaves the offset as it is.
    static GridOffset RotateOffsetInverse(GridOffset offset, float angle);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleProjectileHit();
    void HandleProjectileLost();
    /// Takes one special state off the block instead of splitting it; false when it has none left.
    bool StripSpecialState();
    void Split();
    void TakeProperties();
    void GenerateNewShape(std::vector<std::vector<Handle<BlockTile>>> groups);
    void ApplyBlockProperties(Node& newShape);
    void PlaceArrow(BaseBlock& newBlock);
    void ReleaseCarried();
    bool Owns(const BlockTile* tile) const;
    float TurnAboutVertical() const;
};

#include "Content/Levels/LevelGameplay.h"

#include "Content/Board/BoardMaterials.h"
#include "Content/Levels/ElementGameplay.h"
#include "Content/Levels/GateGameplay.h"
#include "Content/Levels/GroupGameplay.h"
#include "Platform/Input/FingerDragBody.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Blocks/BlockCollider.h"
#include "Scripts/CoreGameplay/Blocks/BlockFaction.h"
#include "Scripts/CoreGameplay/Blocks/BlockServiceLocator.h"
#include "Scripts/CoreGameplay/Board/BoardTile.h"
#include "Scripts/CoreGameplay/Board/OneFactionTile.h"
#include "Scripts/CoreGameplay/Input/BlockKinematicSelectable.h"
#include "Scripts/CoreGameplay/Level/LevelTime.h"
#include "Scripts/CoreGameplay/Visuals/BlockMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Visuals/BlockMaterialsContainer.h"

namespace {

/// A one-colour tile, once down, is pushed back up this fast (units a second): it is back about half a second after
/// it starts to rise.
constexpr float kOneColourRiseSpeed = 6;

// The components of one block object, in the order they wake: the locator first, since the others find each other
// through it, and the block last but for its drag, which reads the block's body.
BaseBlock& DressForPlay(Node& node, const BlockProperty& shape, MeshRenderer& renderer,
                        const std::optional<LevelAxis>& axis, const LevelBlock* elements = nullptr) {
    node.Add<BlockServiceLocator>();
    node.Add<BlockCollider>();
    auto& faction = node.Add<BlockFaction>();
    faction.faction = shape.faction;
    faction.blockRenderer = &renderer;
    faction.materials = BoardMaterials::BlockMaterials()->BlockMaterials();
    auto& look = node.Add<BlockMaterialPropertyBlock>();
    look.blockMaterialsContainer = BoardMaterials::BlockMaterials();
    auto& body = node.Add<Rigidbody>();
    body.useGravity = false;
    body.constraints = RigidbodyConstraints::FreezeRotation | AcrossAxis(axis);
    node.Add<FingerDragBody>();
    node.Add<BlockKinematicSelectable>();
    // What holds the block back makes its kind; an inner block is a plain one.
    BaseBlock& block = elements ? AddBlockKind(node, *elements) : node.Add<BaseBlock>();
    block.blockProperty = shape;
    return block;
}

}  // namespace

void AttachBlockGameplay(BuiltBlock& built) {
    BaseBlock& block = DressForPlay(*built.node, built.shape, *built.meshRenderer, built.data->axis, built.data);
    block.isStarBlock = built.data->star;
    AttachElementGameplay(built);
    if (built.inner) {
        BlockProperty innerShape = built.shape;
        innerShape.faction = *built.data->inner;
        DressForPlay(*built.inner, innerShape, *built.inner->Get<MeshRenderer>(), built.data->axis);
    }
}

RigidbodyConstraints AcrossAxis(const std::optional<LevelAxis>& axis) {
    if (!axis) return RigidbodyConstraints::None;
    return *axis == LevelAxis::Horizontal ? RigidbodyConstraints::FreezePositionZ
                                          : RigidbodyConstraints::FreezePositionX;
}

void AttachTileGameplay(BuiltTile& tile) {
    if (tile.oneColour) return AttachOneColourTileGameplay(tile);
    tile.node->Add<BoardTile>();
}

void AttachOneColourTileGameplay(BuiltTile& tile) {
    // The whole tile sinks, slab and all: its box stays under the slab, where a block snapping over it looks.
    auto& body = tile.node->Add<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    body.constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX |
                       RigidbodyConstraints::FreezePositionZ;
    auto& sinking = tile.node->Add<OneFactionTile>();
    sinking.faction = tile.oneColour->colour;
    sinking.tileRigidBody = &body;
    sinking.velocityMultiplier = kOneColourRiseSpeed;
}

void AttachLevelGameplay(Node& root, const LevelFile& level) {
    root.Add<LevelTime>().totalSeconds = level.seconds;
    AttachBoardElementGameplay(root, level);
    AttachGroupGameplay(root, level);
}

LevelHooks GameplayHooks() {
    LevelHooks hooks;
    hooks.tile = AttachTileGameplay;
    hooks.block = AttachBlockGameplay;
    hooks.gate = AttachGateGameplay;
    hooks.level = AttachLevelGameplay;
    return hooks;
}

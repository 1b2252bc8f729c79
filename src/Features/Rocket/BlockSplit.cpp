/*
 * Lets a rocket knock one tile out of a block and replaces the block with new ones for the
 * connected tiles that remain. RemoveTile or RemoveTilePreLevel marks the block and announces the
 * launch; the hit and lost events then reach each enabled splitter, and only a marked one acts. A
 * hit first tries to wear down a special state, and the block is split only when there is none
 * left. Splitting passes its data through member fields, so the order in Split matters: group,
 * read properties, build pieces, destroy.
 */
#include "Features/Rocket/BlockSplit.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "Features/Rocket/BlockProjectile.h"
#include "Features/Rocket/BlockShapes.h"
#include "Features/Rocket/BlockSplitShapesController.h"
#include "Features/Rocket/BlockTile.h"
#include "Features/Rocket/BlockTilesContainer.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Sounds/SoundsController.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Render/MeshRenderer.h"
#include "Scripts/Common/Logger.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Blocks/BlockFaction.h"
#include "Scripts/CoreGameplay/Blocks/BlockServiceLocator.h"
#include "Scripts/CoreGameplay/Input/CombinedMover.h"
#include "Scripts/CoreGameplay/SpecialElements/BlockRope.h"
#include "Scripts/CoreGameplay/SpecialElements/FreezeBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/Key.h"
#include "Scripts/CoreGameplay/SpecialElements/LockedBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/Scissors.h"
#include "Scripts/CoreGameplay/SpecialElements/TiedBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/TimingBomb.h"
#include "Scripts/CoreGameplay/Visuals/ArrowMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Visuals/BlockMaterialPropertyBlock.h"

namespace {

// A carried key lies beside the middle of its cell, a little right and down, as the level builder lays one.
constexpr Vec2 kKeyBesideCell{0.22f, -0.28f};

// A new block's arrow stands on the face of its cell nearest the middle, as the level builder puts one.
Vec2 ArrowSpot(const std::vector<GridOffset>& cells) {
    // Gives the step from the box's middle to the nearest cell, counted in cells. A row of three
    // gives (0, 0); a pair (0, 0), (1, 0) has its middle at (0.5, 0) and gives (-0.5, 0), as the
    // strict comparison keeps the first of equals. `cells` must not be empty.
    GridOffset low = cells.front(), high = cells.front();
    for (const GridOffset& cell : cells) low = glm::min(low, cell), high = glm::max(high, cell);
    const Vec2 middle = (Vec2(low) + Vec2(high)) * 0.5f;
    Vec2 best(1e9f);
    for (const GridOffset& cell : cells)
        if (glm::length(Vec2(cell) - middle) < glm::length(best)) best = Vec2(cell) - middle;
    return best;
}

std::string Text(GridOffset offset) { return fmt::format("({}, {})", offset.x, offset.y); }

// The faction is held in three places, which must change together; the two components are
// optional.
void Recolour(BaseBlock& block, GameEnum::GameFaction faction) {
    block.blockProperty.SetFaction(faction);
    if (auto* colour = block.Get<BlockFaction>()) colour->faction = faction;
    if (auto* look = block.Get<BlockMaterialPropertyBlock>()) look->SetFaction(faction);
}

}  // namespace

void BlockSplit::OnCreate() {
    baseBlock = Get<BaseBlock>();
    if (const auto* renderer = Get<MeshRenderer>(); renderer && !renderer->materials.empty())
        blockMaterial = renderer->materials.front();
}

void BlockSplit::OnStart() {
    if (baseBlock) blockFaction = baseBlock->Faction();
}

void BlockSplit::OnEnable() {
    // Both events are shared by all blocks, so OnDisable must take off exactly what is added here,
    // or a disabled block would go on answering.
    EventManager::OnProjectileHit += {this, &BlockSplit::HandleProjectileHit};
    BlockProjectile::lostEvent += {this, &BlockSplit::HandleProjectileLost};
}

void BlockSplit::OnDisable() {
    EventManager::OnProjectileHit -= {this, &BlockSplit::HandleProjectileHit};
    BlockProjectile::lostEvent -= {this, &BlockSplit::HandleProjectileLost};
}

// Picks ----------------------------------------------------------------------------------------------------------

bool BlockSplit::Owns(const BlockTile* tile) const {
    return std::any_of(tiles.begin(), tiles.end(), [tile](const Handle<BlockTile>& own) { return own.Get() == tile; });
}

// Returns false, with nothing marked or announced, for a null or foreign tile and for a double
// block on an obstacle tile. A true result means that the booster use and the launch have been
// announced.
bool BlockSplit::RemoveTile(BlockTile* tileToRemove) {
    BaseBlock* block = baseBlock.Get();
    if (!tileToRemove || !Owns(tileToRemove)) return false;
    if (block && block->IsDoubleBlock() && block->IsOnObstacleTile()) return false;
    // The mark is set before the launch is announced, since both result handlers ignore a block
    // without it.
    targetTile = tileToRemove;
    isTarget = true;
    EventManager::DoFireRocketBoosterUsed();
    EventManager::DoFireProjectileLaunch(kBoosterSource, tileToRemove->node().Position(), false);
    SoundsController::PlaySound(SoundType::RocketFly);
    return true;
}

void BlockSplit::RemoveTilePreLevel(BlockTile* tileToRemove, Vec3 source) {
    BaseBlock* block = baseBlock.Get();
    if (!tileToRemove || !Owns(tileToRemove)) return;
    if (block && block->IsDoubleBlock() && block->IsTiedBlock() && block->IsOnObstacleTile()) return;
    targetTile = tileToRemove;
    isTarget = true;
    EventManager::DoFireProjectileLaunch(source, tileToRemove->node().Position(), true);
    SoundsController::PlaySound(SoundType::RocketFly);
}

// A rocket that never landed leaves the block as it was, its mark down.
void BlockSplit::HandleProjectileLost() {
    if (!isTarget) return;
    isTarget = false;
    if (BlockTile* tile = targetTile.Get()) tile->node().SetActive(false);
    targetTile = nullptr;
}

// The landing ------------------------------------------------------------------------------------------------------

void BlockSplit::HandleProjectileHit() {
    if (!isTarget || !baseBlock) return;
    // A hit spent on a special state leaves the block standing, so the mark is dropped and a tile
    // must be picked again for another hit.
    if (StripSpecialState()) {
        if (BlockTile* tile = targetTile.Get()) tile->node().SetActive(false);
        isTarget = false;
        return;
    }
    Split();
}

// Returns true when the hit was used up. The block's own kind decides first: a frozen, locked or
// tied block whose counter has reached zero returns false at once and is split, without a look at
// the bomb or group below.
bool BlockSplit::StripSpecialState() {
    BaseBlock& block = *baseBlock;
    // A block in ice, in chains or in ropes loses one step of it; once none is left it is hit like any other.
    if (auto* frozen = dynamic_cast<FreezeBlock*>(&block)) {
        if (frozen->RemainingBlocksToMelt() <= 0) return false;
        frozen->OnBlockDisintegrated();
        return true;
    }
    if (auto* locked = dynamic_cast<LockedBlock*>(&block)) {
        if (locked->RemainingKeys() <= 0) return false;
        locked->UnlockWithoutAKey();
        return true;
    }
    if (auto* tied = dynamic_cast<TiedBlock*>(&block)) {
        if (tied->RemainingRopes() <= 0) return false;
        if (BlockRope* rope = node().GetInChildren<BlockRope>()) rope->CutWithoutScissor();
        return true;
    }
    if (TimingBomb* bomb = node().GetInChildren<TimingBomb>()) {
        Destroy(bomb->node());
        block.isBombBlock = false;
        return true;
    }
    Node* parent = node().Parent();
    // Blocks joined into a group hang under a common mover; this hit undoes the links, and only a
    // later one can split the block.
    if (CombinedMover* group = parent ? parent->Get<CombinedMover>() : nullptr) {
        group->RemoveCombinedBlocksLinks();
        return true;
    }
    return false;
}

void BlockSplit::Split() {
    BlockTile* hit = targetTile.Get();
    if (BlockTilesContainer* container = node().GetInChildren<BlockTilesContainer>(true)) container->RemoveTile(hit);
    // The hit tile leaves `tiles` before grouping, or it would still bridge its neighbours and a
    // cut row would count as one piece.
    std::erase_if(tiles, [hit](const Handle<BlockTile>& tile) { return !tile || tile.Get() == hit; });
    auto groups = SplitIntoConnectedGroups();
    Logger::Log(fmt::format("Split into {} groups after removing tile.", groups.size()));
    // Read before the pieces are built, because ApplyBlockProperties takes what they inherit from
    // these fields.
    TakeProperties();
    GenerateNewShape(std::move(groups));
    isTarget = false;
    // Announced while the block still exists; its node goes last because the pieces take its key
    // and copy its arrow's turn.
    EventManager::DoFireBlockDestoyByProjectile(baseBlock.Get());
    Destroy(node());
}

void BlockSplit::TakeProperties() {
    BaseBlock& block = *baseBlock;
    if (const Rigidbody* body = block.BlockRigidbody()) rigidbodyConstraints = body->constraints;
    isStarBlock = block.isStarBlock;
    isScissorBlock = block.isScissorsBlock;
    if (const Scissors* scissors = node().GetInChildren<Scissors>(true)) {
        scissorFaction = scissors->Faction();
        isScissorSingleUse = scissors->isSingleUse;
    }
    if (Key* key = node().GetInChildren<Key>(true)) blockKey = &key->node();
    if (auto* marker = node().GetInChildren<ArrowMaterialPropertyBlock>(true)) arrow = &marker->node();
    if (block.IsDoubleBlock()) childBlockFaction = node().Child(0).Get<BaseBlock>()->Faction();
}

// Grouping ---------------------------------------------------------------------------------------------------------

std::vector<Handle<BlockTile>> BlockSplit::GetAdjacentTiles(const BlockTile& tile) const {
    Log::Info("Getting adjacent tiles for {} at position {}", tile.node().Name(), Text(tile.GridPos));
    std::vector<Handle<BlockTile>> beside;
    for (const Handle<BlockTile>& other : tiles) {
        if (!other) continue;
        // Distance on the grid, so world position and turn play no part; a diagonal step (1, 1)
        // does not count.
        const GridOffset step = glm::abs(other->GridPos - tile.GridPos);
        if ((step.x == 1 && step.y == 0) || (step.x == 0 && step.y == 1)) beside.push_back(other);
    }
    return beside;
}

// Floods from the first tile left until none remain. That tile becomes the group's front, which
// GenerateNewShape measures offsets from, so the order of `tiles` carries through. A row of three
// with its middle gone gives two groups of one.
std::vector<std::vector<Handle<BlockTile>>> BlockSplit::SplitIntoConnectedGroups() const {
    std::vector<Handle<BlockTile>> left;
    for (const Handle<BlockTile>& tile : tiles)
        if (tile) left.push_back(tile);
    // Finds and claims in one step, so a tile reached from two sides joins its group once.
    auto take = [&left](const Handle<BlockTile>& tile) {
        const auto found = std::find(left.begin(), left.end(), tile);
        if (found == left.end()) return false;
        left.erase(found);
        return true;
    };
    std::vector<std::vector<Handle<BlockTile>>> groups;
    while (!left.empty()) {
        std::vector<Handle<BlockTile>> group;
        std::vector<Handle<BlockTile>> stack{left.front()};
        left.erase(left.begin());
        while (!stack.empty()) {
            const Handle<BlockTile> tile = stack.back();
            stack.pop_back();
            group.push_back(tile);
            for (const Handle<BlockTile>& next : GetAdjacentTiles(*tile))
                if (take(next)) stack.push_back(next);
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// Undoes the block's turn, so that its offsets can be compared with the catalogue's unturned
// shapes: at 90, (1, 0) becomes (0, -1). An angle that is no quarter turn is logged and leaves the
// offset as it is.
GridOffset BlockSplit::RotateOffsetInverse(GridOffset offset, float angle) {
    // Rounds, then brings negatives into 0 to 359: 89.6 becomes 90, and -90 becomes 270.
    const int turn = ((int(std::nearbyint(angle)) % 360) + 360) % 360;
    switch (turn) {
        case 0: return offset;
        case 90: return {offset.y, -offset.x};
        case 180: return -offset;
        case 270: return {-offset.y, offset.x};
        default: break;
    }
    Log::Warning("Unsupported inverse rotation angle: {}", turn);
    return offset;
}

float BlockSplit::TurnAboutVertical() const { return node().Euler().y; }

// New blocks -------------------------------------------------------------------------------------------------------

void BlockSplit::GenerateNewShape(std::vector<std::vector<Handle<BlockTile>>> groups) {
    newShapeGroup = std::move(groups);
    Logger::Log(fmt::format("Splitted groups: {}", newShapeGroup.size()));
    // The hit took the last tile, so there is no piece to inherit anything.
    if (newShapeGroup.empty()) return ReleaseCarried();
    randomNum = Random::Range(0, int(newShapeGroup.size()));
    const BlockSplitShapesController* shapes = BlockSplitShapesController::Instance();
    const bool layered = baseBlock->isLayeredBlock;
    for (const auto& group : newShapeGroup) {
        // The catalogue measures from the first cell in reading order, so the group's front tile
        // has to be that cell for a match.
        const GridOffset seed = group.front()->GridPos;
        std::vector<GridOffset> offsets;
        std::vector<std::string> texts;
        Vec3 middle(0);
        for (const Handle<BlockTile>& tile : group) {
            offsets.push_back(RotateOffsetInverse(tile->GridPos - seed, TurnAboutVertical()));
            texts.push_back(Text(offsets.back()));
            middle += tile->node().Position();
        }
        Logger::Log(fmt::format("Group with {} tiles has local offsets: {}", group.size(), fmt::join(texts, ", ")));
        matchingShape = shapes ? shapes->GetShapeMatching(offsets) : nullptr;
        // A group with no catalogue shape, or whose shape has no template, leaves no block; the
        // other groups go on.
        if (!matchingShape) continue;
        const Template& prefab = layered ? matchingShape->shapePrefabLayered : matchingShape->shapePrefab;
        if (!prefab) continue;
        Logger::Log("group [0] name  " + group.front()->node().Name());
        // Moves from the tiles' mean to the middle of their box. For an unturned L with tiles at
        // (0, 0), (2, 0), (0, -2) in x and z, the mean is (0.667, -0.667), and the stored (0.333,
        // -0.333) brings it to (1, -1).
        const Vec3 position = middle / float(group.size()) + matchingShape->positionOffset;
        const Vec3 turn = matchingShape->rotationOffset;
        Node& made = SceneManager::Instantiate(
            [&](Node& root) {
                prefab(root);
                root.SetPosition(position);
                root.SetEuler(root.Euler() + turn);
            },
            node().Parent(), fmt::format("{} piece {}", node().Name(), shapeCounter));
        ApplyBlockProperties(made);
        // Raised only after ApplyBlockProperties, which compares it with `randomNum` to find the
        // heir.
        ++shapeCounter;
    }
}

void BlockSplit::ApplyBlockProperties(Node& newShape) {
    BaseBlock* block = newShape.Get<BaseBlock>();
    if (!block) return;
    rbNewBlock = block->BlockRigidbody();
    Recolour(*block, blockFaction);
    block->isStarBlock = isStarBlock;
    block->StarBlock(isStarBlock);
    // Must come before PlaceArrow, which reads the locks back from the new body to tell which way
    // the block moves.
    if (Rigidbody* body = rbNewBlock.Get()) body->constraints = rigidbodyConstraints;
    // Key and scissors go only to the piece whose number was drawn, while colour, star and arrow
    // are given without this test.
    const bool heir = shapeCounter == randomNum;
    // The piece template holds scissors for whichever piece inherits them; the others keep theirs hidden.
    block->isScissorsBlock = isScissorBlock && heir;
    block->ScissorBlock(scissorFaction, isScissorSingleUse);
    if (Node* key = blockKey.Get(); key && heir) {
        // Turn, scale and height are saved first, as the reset after the change of parent wipes
        // them.
        const Quat turn = key->LocalRotation();
        const Vec3 scale = key->LocalScale();
        const float height = key->LocalPosition().z;
        key->SetParent(&newShape);
        key->SetLocalPosition(Vec3(0));
        key->SetLocalRotation(Quat(1, 0, 0, 0));
        key->SetLocalScale(Vec3(1));
        // Laid on the new block as the level builder lays a key: beside its middle cell, as it lay before.
        const Vec2 spot = ArrowSpot(matchingShape->localTileOffsets) + kKeyBesideCell;
        // For a straight pair `spot` is (-0.28, -0.28): half a cell left to the first cell, then
        // 0.22 right and 0.28 down.
        key->SetLocalPosition({spot.x, spot.y, height});
        key->SetLocalRotation(turn);
        key->SetLocalScale(scale);
    }
    if (arrow) PlaceArrow(*block);
    // Child 0 still has to be the inner block here, though a key and an arrow may have joined the
    // same node.
    if (block->IsDoubleBlock()) Recolour(*newShape.Child(0).Get<BaseBlock>(), childBlockFaction);
}

void BlockSplit::PlaceArrow(BaseBlock& newBlock) {
    const Template& build = BlockShapes::arrowPrefab;
    if (!build || !matchingShape) return;
    const RigidbodyConstraints locks = rbNewBlock ? rbNewBlock->constraints : RigidbodyConstraints::None;
    isZPosFrozen = (locks & RigidbodyConstraints::FreezePositionZ) != RigidbodyConstraints::None;
    isXPosFrozen = (locks & RigidbodyConstraints::FreezePositionX) != RigidbodyConstraints::None;
    const BlockProperty& shape = newBlock.blockProperty;
    // A block locked along z slides along x, so its arrow is as long as the block is wide: 3 by 1
    // cells with z locked gives 3, and with z free 1.
    arrowSize = isZPosFrozen ? shape.NumTileX() : shape.NumTileZ();
    Node& copy = SceneManager::Instantiate(build, &newBlock.node(), "Arrow");
    copy.SetLocalPosition(Vec3(0));
    copy.SetLocalScale(Vec3(1));
    // This is the world rotation, so the arrow points as before even when the new block is turned
    // by `rotationOffset`.
    copy.SetRotation(arrow->Rotation());
    offsetArrow = shape.NumTileX() * shape.NumTileZ() > 3;
    const int z = int(copy.LocalEuler().z);
    xPos = 0, yPos = 0;
    if (z != 90 && z != 270) {
        xPos = 1;
    } else {
        const int y = int(matchingShape->rotationOffset.y);
        if (y == 90 || y == 270) {
            if (isXPosFrozen)
                yPos = -1;
            else
                xPos = 1;
        } else {
            yPos = -1;
        }
    }
    // The arrow stands on the face of the cell nearest the middle, at the height the old one stood; the steps above
    // name the side of a larger block it leans to, which that cell already is.
    const Vec2 spot = ArrowSpot(matchingShape->localTileOffsets);
    copy.SetLocalPosition({spot.x, spot.y, arrow->LocalPosition().z});
    const auto& names = Configs::GameConfigs ? Configs::GameConfigs->arrowMats : std::vector<std::string>{};
    // Size 1 takes the first name; a size beyond the list, or a name that yields no material,
    // leaves the template's own look.
    if (auto* renderer = copy.Get<MeshRenderer>(); renderer && arrowSize >= 1 && arrowSize <= int(names.size()))
        if (auto material =
                BlockShapes::arrowMaterial ? BlockShapes::arrowMaterial(names[size_t(arrowSize - 1)]) : nullptr)
            renderer->materials = {material};
}

// A block of one cell leaves nothing: what it carried is let go as when it leaves the board.
void BlockSplit::ReleaseCarried() {
    // Runs before Split destroys the old node, so these calls still have the block to act on.
    baseBlock->UnlockKey();
    baseBlock->UnlockScissor();
    baseBlock->EnableInsideBlock();
}

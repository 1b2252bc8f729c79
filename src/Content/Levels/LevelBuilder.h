#pragma once

// Turns a level file into the objects of a level: the board (tiles, frame, walls), the blocks and the gates, laid
// out as the gameplay expects. The board lies in the x-z plane centred on the origin, y up, a tile 2 wide; row 0 is
// at the top of the screen (+z). Blocks stand at whole-number positions at their pivot height, turned flat (their
// models lie in their local x-y plane); gates stand on the floor's edge, turned to face out of the board.
//
// The builder makes the looks and the colliders. The gameplay's own components go on through the hooks, which run
// for each part once its nodes stand, inside the template: whatever a hook adds wakes with the level.

#include <functional>
#include <memory>
#include <vector>

#include "Content/Levels/LevelFile.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/CoreGameplay/Blocks/BlockProperty.h"

class BoxCollider;
class MeshFilter;
class MeshOutline;
class MeshRenderer;

/// Where the cells of a level lie in the world.
struct LevelGeometry {
    int columns = 0, rows = 0;

    /// The centre of a cell's tile, on the floor.
    Vec3 CellCentre(LevelCell cell) const;
    /// A block's pivot: the centre of the box around its cells, at the block's height.
    Vec3 BlockPosition(const std::vector<LevelCell>& cells) const;
    /// A gate's root: the middle of the edge it borders, on the floor.
    Vec3 GatePosition(const LevelGate& gate) const;
    /// The yaw that turns a gate's way out (its local -z) to face `side`.
    static float GateYaw(Direction side);
    /// The outer edges of the tiles: right, left, top, bottom.
    Vec4 Bounds() const;
};

/// A block as built: its node and its parts, for the gameplay to dress.
struct BuiltBlock {
    Node* node = nullptr;
    const LevelBlock* data = nullptr;
    int index = 0;
    MeshFilter* meshFilter = nullptr;
    MeshRenderer* meshRenderer = nullptr;
    /// The held block's outline, off to begin with.
    MeshOutline* outline = nullptr;
    /// Its footprint and colour as the gameplay keeps them; its colliders follow it.
    BlockProperty shape;
    /// The block inside it, when there is one: a smaller copy in the inner colour, its first child, colliders off.
    Node* inner = nullptr;
};

/// A gate as built.
struct BuiltGate {
    Node* node = nullptr;
    const LevelGate* data = nullptr;
    int index = 0;
    MeshRenderer* bar = nullptr;
    Node* arrow = nullptr;
    /// One per cell it borders, each with a trigger box (where a leaving block is ground up).
    std::vector<Node*> tiles;
    /// The opening, as wide as the gate, on the layer that queries skip: it gives the gate its size.
    BoxCollider* opening = nullptr;
    /// The solid bar that keeps blocks of other colours in.
    BoxCollider* wall = nullptr;
};

/// A tile as built: on the "Tile" layer, with a box and a slab-sized renderer (off: the board draws as one mesh).
struct BuiltTile {
    Node* node = nullptr;
    LevelCell cell;
    MeshRenderer* renderer = nullptr;
    /// The level file's record when it is a one-colour tile (its raised slab is the child "Overlay"), else none.
    const LevelColouredTile* oneColour = nullptr;
    /// The level file's record when the tile carries an obstacle (the child "Obstacle"), else none.
    const LevelColouredTile* obstacle = nullptr;
};

/// Where the gameplay's components go. Each hook is optional. The nodes handed to a hook live with the level; the
/// level file's records (`data`) only while the level is being built.
struct LevelHooks {
    std::function<void(BuiltTile&)> tile;
    std::function<void(BuiltBlock&)> block;
    std::function<void(BuiltGate&)> gate;
    /// Last, with the level's root.
    std::function<void(Node& root, const LevelFile& level)> level;
};

/// Builds a block of `data` into `node`, which the caller has placed at the block's pivot and named, as a level builds
/// each of its blocks: its inner block, look, colliders, shadow and elements, and then `hooks.block`.
void BuildBlockInto(Node& node, const LevelBlock& data, int index, const LevelHooks& hooks);
/// Builds the level under `root`.
void BuildLevel(Node& root, const LevelFile& level, const LevelHooks& hooks = {});
/// The level as an object template, as the catalogue keeps one per level.
Template LevelTemplate(std::shared_ptr<const LevelFile> level, LevelHooks hooks = {});
/// One board tile as a level has it: the game measures its grid by it.
Template BoardTileTemplate();
/// Registers "Level N" in the catalogue for every shipped level file from 1 on, until one is missing; a file that
/// is refused registers nothing (and is logged). Returns the number of the last file found.
int RegisterLevelTemplates(const LevelHooks& hooks = {});

#pragma once

// The looks of a level's special elements, put on the blocks, gates and tiles the builder has made. Each element is
// a child node named for what it is, so that the gameplay finds it by name:
//
//   block: "Ice" and "IceCount" (frozen), "Planks" and "WoodCount" (wooden), "Lock", "LockCount" and "Chains"
//          (locked), "Key 0", "Key 1" ... (keys it carries), "Stars" (star block, with BlockStars), "Bomb" and
//          "BombTimer", "Ropes/Rope 0" ... (each with a rope look), "Scissors", "Arrow" (moves along one axis)
//   gate:  "Stars" (star gate, with GateStars), "Ice" with "IceCount" in it, "Shutter" (its blend shape: 15 open,
//          100 shut)
//   tile:  "Obstacle" (its blend shape lowers it), "Overlay" (a one-colour tile's raised slab, with its solid box,
//          and its mark "Mark")
//   group: "Glue" (each with StickyObj), made by AddGlue
//   level: "Barriers/Barrier 0" ..., "Jumper" (lying flat, its y out of the board) with its bar "Body"

#include "Content/Levels/LevelFile.h"
#include "Platform/Core/Math.h"

class Node;
struct LevelGeometry;

namespace LevelElements {

/// What a block carries. `block` is the block's node, turned flat with its model's scale.
void DressBlock(Node& block, const LevelBlock& data);
/// The look of a block's axis arrow on `arrow`, which the caller places and turns.
void DrawArrow(Node& arrow);
/// What a gate has. `gate` is the gate's root; its looks lie out along its -z.
void DressGate(Node& gate, const LevelGate& data);
/// The coloured tiles of the level, on their tiles under `tiles`.
void DressTiles(Node& tiles, const LevelFile& level);
/// Half a dab of glue on a block, across the seam at `seam` (in `parent`'s frame, which is upright and unscaled) and
/// reaching into the block along `into`, in the block's colour.
Node& AddGlue(Node& parent, Vec3 seam, Vec3 into, GameEnum::GameFaction colour);
/// The local scale that gives a child of `block`, turned by `turn` within it, a world scale of 1 on every axis: the
/// block lies turned flat and squashed, which would squash what it carries too.
Vec3 EvenWorldScale(const Node& block, Quat turn);
/// The barriers and the hopping blocker, under `root`.
void AddBoardElements(Node& root, const LevelFile& level, const LevelGeometry& geometry);

}  // namespace LevelElements

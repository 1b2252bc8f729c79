#pragma once

class Node;
struct BlockProperty;

/// The rotation that turns a block's model, drawn in its local x-y plane, flat onto the board: local x stays x,
/// local y runs up the board (+z) and local z, the thickness, points down.
inline constexpr float kBlockFlatPitch = 90;

/// Gives a block, turned flat, the colliders of its footprint, on a child object of its own that holds nothing else
/// and cancels the block's scale, so that their sizes are world units on whole numbers, as the block keeps them.
///
/// Boxes cover the cells (2 units a tile, 3 deep once the block has stretched them) and make the block solid while
/// it stands; capsules of radius 1 along its rows (or its columns, when it is taller than wide), 1 unit above its
/// centre so that they clear the tiles, are what a dragged block slides on, their round ends guiding it past corners
/// into gaps. Row 0 of `shape`'s cells is the one furthest up the board.
void AddBlockColliders(Node& block, const BlockProperty& shape);

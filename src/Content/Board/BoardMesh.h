#pragma once

#include <memory>
#include <vector>

#include "Content/Board/CellOutline.h"

class Mesh;

/// The board's static look, each part merged into one mesh so that a whole board draws in a few calls. World units,
/// in the x-z plane with y up; a cell of the plan (y towards the top of the screen) is a tile wide, placed by
/// `origin`, the world x and z of the plan's (0, 0).
struct BoardMeshes {
    /// The dark tiles, slightly inset and rounded, on their darker bed.
    std::shared_ptr<Mesh> tiles;
    /// The pale rounded frame around the floor's outline, into its notches and over its holes.
    std::shared_ptr<Mesh> frame;
};

BoardMeshes BuildBoardMeshes(const std::vector<GridCell>& floor, Vec2 origin);

/// A plain slab the size of one cell, centred on its node: what a tile's own renderer holds, so that its bounds
/// measure the board (the merged mesh draws the tiles).
std::shared_ptr<Mesh> TileMesh();

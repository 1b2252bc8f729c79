#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Scene.h"

/// A cell of a block's own grid: x to the right, y up the board (toward +z), one step a tile.
using GridOffset = glm::ivec2;

/// One shape a split can leave: its cells, and how a block of it is placed over the cells it replaces.
struct ShapeData {
    std::string shapeId;
    /// The cells from the first one in reading order (top row first, left to right), in the block's unturned grid.
    std::vector<GridOffset> localTileOffsets;
    /// Added to the middle of the replaced cells to put the new block's pivot (the middle of its box) there.
    Vec3 positionOffset{0};
    /// Degrees added to the template's own turn.
    Vec3 rotationOffset{0};
    Vec2 arrowOffset{0};
    /// A block of this shape; and one that holds an inner block of the same shape as its first child.
    Template shapePrefab;
    Template shapePrefabLayered;

    /// Same number of cells, same cells, in any order.
    bool MatchOffsets(const std::vector<GridOffset>& offsets) const;
};

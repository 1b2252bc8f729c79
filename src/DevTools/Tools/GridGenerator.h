#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"

namespace Kestrun::Tools {

/// A design tool that lays copies of a block out over a grid of cells under its own object.
class GridGenerator : public Component {
public:
    Template gridBlockPrefab;
    /// The distance between neighbouring cells on each axis.
    Vec3 gridOffset{0};
    /// How many cells on each axis.
    glm::ivec3 gridSize{0};
    /// The local scale given to each copy.
    Vec3 blockSize{1, 1, 1};
    std::vector<Handle<Node>> gridItems;
    /// Centres the grid on the object instead of starting it there.
    bool centerPivot = false;
    Vec3 center{0};
    Vec3 pos{0};

    /// Destroys every copy made before and forgets them.
    void ClearGrid();
    /// Clears, then makes one copy per cell: cell (i, j, k) stands at (i, j, k) times the offset, less the centre
    /// when centring, in the object's space.
    void GenerateGrid();
};

}  // namespace Kestrun::Tools

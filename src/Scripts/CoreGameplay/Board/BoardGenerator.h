#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"

/// Lays out a grid of copies of one tile when it is created: `numColumn` across x, `numRow` down z, row 0 at the
/// largest z, edge to edge. An even count of columns or rows leaves the grid off-centre by half a tile.
class BoardGenerator : public Component {
public:
    /// The tile to copy.
    Template tilePrefab;
    /// Where the copies go.
    Handle<Node> tileContainer;
    int numRow = 0;
    int numColumn = 0;
    /// Added to each row and column index, in tiles.
    float distanceRatio = 0;
    /// The copies, row by row.
    std::vector<Handle<Node>> tiles;

    /// Makes and places the copies; none when either count is 0 or less.
    void Generate();

protected:
    void OnCreate() override;

private:
    int _numTile = 0;
    Vec3 _tileSize{0};
};

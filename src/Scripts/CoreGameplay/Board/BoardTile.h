#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class ObstacleTile;

/// A square of the board. Its object is on the layer "Tile", which the snapping ray of a block tests; the level
/// loader measures the board from the tiles.
class BoardTile : public Component {
public:
    /// The tile holds an obstacle.
    bool isObstacleTile = false;
    /// The obstacle below the tile; the first one among its children when not set.
    Handle<ObstacleTile> obstacleTile;

protected:
    /// Shows the obstacle exactly when the tile holds one.
    void OnValidate() override;
};

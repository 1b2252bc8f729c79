#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"

/// Draws grid lines over the board area for level design: lines across x and across z, every tileSize units out
/// from the origin in both directions.
class WorldGridManager : public Component {
public:
    /// One grid line, lying along z where the template places it.
    Template gridLinePrefab;
    float tileSize = 0;
    /// Lines on each side of the origin, per direction (the one through the origin included).
    int maxRow = 0;

protected:
    void OnCreate() override;

private:
    void Line(int axis, float at, bool turned) const;
};

#pragma once

// The outline of a set of grid cells, and the smooth contours that run alongside it: what a block's body, its
// bevels and the board's frame are shaped from.

#include <vector>

#include "Platform/Core/Math.h"

/// A square of the grid in plane coordinates: x to the right, y up, one unit a side; cell (x, y) covers [x, x+1] x
/// [y, y+1].
struct GridCell {
    int x = 0, y = 0;
    bool operator==(const GridCell&) const = default;
};

/// A turn of the outline at a lattice point: the inward normals of the edge that arrives and of the edge that leaves.
struct OutlineCorner {
    Vec2 point{0};
    Vec2 inwardIn{0}, inwardOut{0};
    /// A left turn: the cells lie inside the corner. A right turn (concave) has them outside it.
    bool convex = true;
};

/// One closed boundary, with the cells on its left: outer boundaries run counter-clockwise, holes clockwise.
using OutlineLoop = std::vector<OutlineCorner>;

/// A point of a contour with the way its surface faces, outwards from the cells.
struct ContourPoint {
    Vec2 position{0};
    Vec2 outward{0};
};

/// How a contour rounds the outline's corners.
struct ContourStyle {
    /// Radius of a convex corner on the outline itself; a contour inset by d has radius - d there.
    float convexRadius = 0.2f;
    /// Radius of the fillet in a concave corner on the outline; inset by d it grows to radius + d.
    float concaveRadius = 0.1f;
    /// Straight pieces per quarter turn.
    int arcSegments = 3;
};

/// Every boundary loop of `cells`, outer ones and holes. Two cells that touch only at a corner give two loops.
std::vector<OutlineLoop> TraceOutline(const std::vector<GridCell>& cells);

/// The contour that runs `inset` inside the loop (outside for a negative inset), its corners rounded. Every contour
/// of one loop and style has the same number of points, so two of them can be stitched into a band.
std::vector<ContourPoint> Contour(const OutlineLoop& loop, float inset, const ContourStyle& style);

/// The signed area of a closed polygon: positive when it runs counter-clockwise.
float SignedArea(const std::vector<Vec2>& polygon);

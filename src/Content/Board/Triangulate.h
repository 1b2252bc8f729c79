#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Core/Math.h"

/// Cuts a polygon with holes into triangles. `outer` runs counter-clockwise, each hole clockwise, none touching
/// another. The indices point into the points of `outer`, then of each hole in turn, and every triangle runs
/// counter-clockwise.
std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& outer, const std::vector<std::vector<Vec2>>& holes);

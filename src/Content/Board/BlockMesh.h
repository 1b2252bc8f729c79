#pragma once

#include <memory>
#include <vector>

#include "Content/Board/CellOutline.h"

class Mesh;

/// The model of a block: one rounded, bevelled body over all of its cells, and on it a raised, slightly rounded face
/// per cell whose picture coordinates span the face (the colour's mark is drawn there; everything else reads the
/// picture's plain border).
///
/// One unit per cell, centred on the box around the cells, lying in its local x-y plane (y towards the top of the
/// screen) with its height along -z, its pivot at mid-height. The same shape always gives the same mesh, shared.
std::shared_ptr<Mesh> BlockMesh(const std::vector<GridCell>& cells);

/// A block's soft shadow: a dark patch under its outline that fades out past it (alpha in the vertex colours),
/// facing up, in the block model's units and place.
std::shared_ptr<Mesh> BlockShadowMesh(const std::vector<GridCell>& cells);

/// The centre of the box around `cells`, in cell units: where a block of them has its pivot.
Vec2 BlockCentre(const std::vector<GridCell>& cells);

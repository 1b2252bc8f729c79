#pragma once

// The shapes that a rocket's split can leave behind, and the geometry of pieces that decides which those are.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Features/Rocket/ShapeData.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Fields.h"

class Material;

/// One shape as the catalogue file writes it.
struct ShapeRecord {
    std::string shapeId;
    std::vector<std::vector<int>> localTileOffsets;
    Vec3 positionOffset{0};
    Vec3 rotationOffset{0};

    NAMED_FIELDS(ShapeRecord, shapeId, localTileOffsets, positionOffset, rotationOffset)
};

/// The shape catalogue, `assets/Data/BlockShapes.json`. Each shape's blocks are made by the block factory that the
/// content registers, so that they are built exactly as a level builds its blocks.
class BlockShapes {
public:
    static constexpr const char* kResource = "Data/BlockShapes";

    /// Makes a block of a shape, with an inner block of the same shape when `layered`.
    using BlockFactory = std::function<Template(const std::vector<GridOffset>& cells, bool layered)>;

    std::vector<ShapeRecord> shapes;
    /// The shapes, in file order, with their templates once a factory is registered.
    std::vector<ShapeData> shapeList;

    /// Every shape must be one piece of distinct cells starting at its first cell, given once, and placed on the
    /// middle of its box: a wrong entry would put a split's pieces off the grid.
    void CheckLoaded(const DataCursor& root) const;
    void OnLoaded() { Refill(); }
    /// Rebuilds `shapeList` from the records and the registered factory.
    void Refill();

    /// The look of a block's axis arrow, which a split puts on a piece of an arrow block; and the arrow material of a
    /// name of the game configuration's list.
    static inline Template arrowPrefab;
    static inline std::function<std::shared_ptr<Material>(const std::string& name)> arrowMaterial;

    static void SetBlockFactory(BlockFactory factory);
    static const BlockFactory& Factory();

    NAMED_FIELDS(BlockShapes, shapes)
};

/// The geometry of shapes on a block's grid.
namespace ShapeGeometry {

/// Cells in reading order: the top row first (largest y), left to right.
std::vector<GridOffset> ReadingOrder(std::vector<GridOffset> cells);
/// The cells from the first in reading order, in reading order: how the catalogue keys a shape.
std::vector<GridOffset> Offsets(const std::vector<GridOffset>& cells);
/// From the mean of the cells' middles to the middle of their box, in world units (a tile is 2; y up the board is
/// +z).
Vec3 PositionOffset(const std::vector<GridOffset>& cells);
/// Every cell touches another by a side (a single cell is one piece).
bool IsOnePiece(const std::vector<GridOffset>& cells);
/// The pieces left when the cell at `removed` goes: cells that touch by a side stay together.
std::vector<std::vector<GridOffset>> PiecesWithout(const std::vector<GridOffset>& cells, size_t removed);
/// The shape turned by quarter turns and mirrored: its distinct fixed forms, keyed as Offsets.
std::vector<std::vector<GridOffset>> Orientations(const std::vector<GridOffset>& cells);
/// Every piece that rockets can leave of these shapes, one hit after another, in every orientation, keyed as
/// Offsets: what the catalogue must hold.
std::vector<std::vector<GridOffset>> EveryPiece(const std::vector<std::vector<GridOffset>>& shapes);

}  // namespace ShapeGeometry

/*
 * Turns the catalogue's records into shapes with block templates, checks that the records are well
 * formed, and supplies the cell geometry for both. Refill joins records and factory, and runs on
 * load and again when a factory is registered, so shapes loaded first get their templates later.
 * Shapes are keyed in one form, cells in reading order measured from the first of them, which
 * Offsets produces. EveryPiece builds on Orientations and PiecesWithout to list what repeated hits
 * can leave.
 */
#include "Features/Rocket/BlockShapes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Kit/Configurations/DataAssets.h"

namespace {

// A tile is this wide in the world.
constexpr float kTile = 2;
// A stored offset that is this close to the one its cells give is right: the file keeps a few decimals.
constexpr float kOffsetTolerance = 1e-3f;

BlockShapes::BlockFactory& FactorySlot() {
    static BlockShapes::BlockFactory factory;
    return factory;
}

// Side neighbours differ by 1 in total; a diagonal gives 2 and a cell against itself 0, so neither
// touches.
bool Touch(GridOffset a, GridOffset b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

std::vector<GridOffset> CellsOf(const ShapeRecord& record) {
    std::vector<GridOffset> cells;
    for (const auto& pair : record.localTileOffsets)
        if (pair.size() == 2) cells.push_back({pair[0], pair[1]});
    return cells;
}

}  // namespace

// Order does not matter, but both lists must hold distinct cells: equal sizes with every given
// cell found then mean the same set. Nothing is shifted here, so the caller must measure its
// offsets from the same first cell as the catalogue.
bool ShapeData::MatchOffsets(const std::vector<GridOffset>& offsets) const {
    if (offsets.size() != localTileOffsets.size()) return false;
    for (const GridOffset& cell : offsets)
        if (std::find(localTileOffsets.begin(), localTileOffsets.end(), cell) == localTileOffsets.end()) return false;
    return true;
}

void BlockShapes::CheckLoaded(const DataCursor& root) const {
    const DataCursor list = root.Member("shapes");
    // Holds the sorted cells of the shapes met so far, so a shape listed in another cell order
    // still counts as a repeat.
    std::set<std::vector<std::pair<int, int>>> seen;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const ShapeRecord& record = shapes[i];
        const DataCursor at = list.Element(i);
        const bool pairs = std::all_of(record.localTileOffsets.begin(), record.localTileOffsets.end(),
                                       [](const auto& pair) { return pair.size() == 2; });
        if (!pairs) {
            at.Member("localTileOffsets").Fault("every cell must be two whole numbers");
            continue;
        }
        const std::vector<GridOffset> cells = CellsOf(record);
        if (cells.empty()) {
            at.Member("localTileOffsets").Fault("a shape needs at least one cell");
            continue;
        }
        std::set<std::pair<int, int>> distinct;
        for (const GridOffset& cell : cells) distinct.insert({cell.x, cell.y});
        if (distinct.size() != cells.size()) at.Member("localTileOffsets").Fault("a cell is listed twice");
        if (!ShapeGeometry::IsOnePiece(cells))
            at.Member("localTileOffsets").Fault("is in pieces: every cell must touch another by a side");
        // Both sides are sorted, so they are equal exactly when the first cell in reading order is
        // (0, 0): cells (0, 0), (1, 0) pass, while (1, 0), (2, 0) shift to the former and fail.
        if (ShapeGeometry::Offsets(cells) != ShapeGeometry::ReadingOrder(cells))
            at.Member("localTileOffsets")
                .Fault("must start at [0, 0] and run from the first cell in reading order (top row first)");
        const Vec3 expected = ShapeGeometry::PositionOffset(cells);
        if (glm::length(expected - record.positionOffset) > kOffsetTolerance)
            at.Member("positionOffset")
                .Fault(
                    fmt::format("must be [{:.4f}, 0, {:.4f}], the middle of the shape's box", expected.x, expected.z));
        if (!seen.insert({distinct.begin(), distinct.end()}).second)
            at.Member("localTileOffsets").Fault("the same shape is given earlier");
    }
}

void BlockShapes::Refill() {
    // Replaces every element, so pointers into `shapeList` do not outlive a refill.
    shapeList.clear();
    for (const ShapeRecord& record : shapes) {
        ShapeData shape;
        shape.shapeId = record.shapeId;
        shape.localTileOffsets = CellsOf(record);
        shape.positionOffset = record.positionOffset;
        shape.rotationOffset = record.rotationOffset;
        if (const BlockFactory& factory = FactorySlot()) {
            shape.shapePrefab = factory(shape.localTileOffsets, false);
            shape.shapePrefabLayered = factory(shape.localTileOffsets, true);
        }
        shapeList.push_back(std::move(shape));
    }
}

void BlockShapes::SetBlockFactory(BlockFactory factory) {
    // The slot must be set before Refill, which reads the factory from it.
    FactorySlot() = std::move(factory);
    DataAssets::Get<BlockShapes>(kResource).Refill();
}

const BlockShapes::BlockFactory& BlockShapes::Factory() { return FactorySlot(); }

namespace ShapeGeometry {

std::vector<GridOffset> ReadingOrder(std::vector<GridOffset> cells) {
    std::sort(cells.begin(), cells.end(),
              [](GridOffset a, GridOffset b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    return cells;
}

std::vector<GridOffset> Offsets(const std::vector<GridOffset>& cells) {
    std::vector<GridOffset> ordered = ReadingOrder(cells);
    if (ordered.empty()) return ordered;
    const GridOffset first = ordered.front();
    for (GridOffset& cell : ordered) cell -= first;
    return ordered;
}

// For cells (0, 0), (1, 0), (0, -1) the box's middle is (0.5, -0.5) and the mean (0.333, -0.333),
// so the result after doubling is (0.333, 0, -0.333). A straight row gives zero, because its mean
// is its middle.
Vec3 PositionOffset(const std::vector<GridOffset>& cells) {
    if (cells.empty()) return Vec3(0);
    GridOffset low = cells.front(), high = cells.front();
    Vec2 sum(0);
    for (const GridOffset& cell : cells) {
        low = glm::min(low, cell), high = glm::max(high, cell);
        sum += Vec2(cell);
    }
    const Vec2 middle = (Vec2(low) + Vec2(high)) * 0.5f;
    const Vec2 mean = sum / float(cells.size());
    return {(middle.x - mean.x) * kTile, 0, (middle.y - mean.y) * kTile};
}

// Floods from the first cell and compares how many were reached with how many there are; an empty
// list is not a piece.
bool IsOnePiece(const std::vector<GridOffset>& cells) {
    if (cells.empty()) return false;
    std::vector<bool> reached(cells.size(), false);
    std::vector<size_t> stack{0};
    reached[0] = true;
    size_t count = 1;
    while (!stack.empty()) {
        const size_t at = stack.back();
        stack.pop_back();
        for (size_t other = 0; other < cells.size(); ++other)
            if (!reached[other] && Touch(cells[at], cells[other])) {
                reached[other] = true;
                ++count;
                stack.push_back(other);
            }
    }
    return count == cells.size();
}

// Cells keep their original coordinates, so a piece has to go through Offsets before it is
// compared. Taking the middle of a row of three gives two single cells; taking the only cell gives
// no pieces.
std::vector<std::vector<GridOffset>> PiecesWithout(const std::vector<GridOffset>& cells, size_t removed) {
    std::vector<GridOffset> left;
    for (size_t i = 0; i < cells.size(); ++i)
        if (i != removed) left.push_back(cells[i]);
    std::vector<std::vector<GridOffset>> pieces;
    std::vector<bool> taken(left.size(), false);
    for (size_t seed = 0; seed < left.size(); ++seed) {
        if (taken[seed]) continue;
        std::vector<GridOffset> piece;
        std::vector<size_t> stack{seed};
        taken[seed] = true;
        while (!stack.empty()) {
            const size_t at = stack.back();
            stack.pop_back();
            piece.push_back(left[at]);
            for (size_t other = 0; other < left.size(); ++other)
                if (!taken[other] && Touch(left[at], left[other])) {
                    taken[other] = true;
                    stack.push_back(other);
                }
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Tries eight forms, four turns of the shape and four of its mirror image, and keeps the different
// ones: a single cell has one form, a straight pair two.
std::vector<std::vector<GridOffset>> Orientations(const std::vector<GridOffset>& cells) {
    std::vector<std::vector<GridOffset>> forms;
    for (int mirror = 0; mirror < 2; ++mirror)
        for (int turn = 0; turn < 4; ++turn) {
            std::vector<GridOffset> form;
            for (GridOffset cell : cells) {
                if (mirror) cell.x = -cell.x;
                // A quarter turn clockwise: (1, 0) goes to (0, -1).
                for (int t = 0; t < turn; ++t) cell = {cell.y, -cell.x};
                form.push_back(cell);
            }
            form = Offsets(form);
            if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
        }
    return forms;
}

// A piece enters `open` only when first met and each removal leaves fewer cells, so the loop ends.
// The given shapes are in the result only if they also arise as pieces. A row of three yields
// three entries: the pair in two directions and the single cell.
std::vector<std::vector<GridOffset>> EveryPiece(const std::vector<std::vector<GridOffset>>& shapes) {
    std::vector<std::vector<GridOffset>> pieces, open;
    auto add = [&](const std::vector<GridOffset>& piece) {
        for (const auto& form : Orientations(piece))
            if (std::find(pieces.begin(), pieces.end(), form) == pieces.end()) {
                pieces.push_back(form);
                open.push_back(form);
            }
    };
    std::vector<std::vector<GridOffset>> whole;
    for (const auto& shape : shapes)
        for (const auto& form : Orientations(shape)) whole.push_back(form);
    for (const auto& shape : whole)
        for (size_t cell = 0; cell < shape.size(); ++cell)
            for (const auto& piece : PiecesWithout(shape, cell)) add(piece);
    while (!open.empty()) {
        // Copied before the pop, because `add` may grow `open` while the piece is still being
        // read.
        const std::vector<GridOffset> piece = open.back();
        open.pop_back();
        for (size_t cell = 0; cell < piece.size(); ++cell)
            for (const auto& smaller : PiecesWithout(piece, cell)) add(smaller);
    }
    return pieces;
}

}  // namespace ShapeGeometry

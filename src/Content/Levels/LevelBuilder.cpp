/*
 * Turns a parsed level into a node tree in one pass and wraps that pass in templates that the
 * catalogue can run later. BuildLevel makes a short-lived Builder, which goes through board,
 * walls, blocks, gates and board-wide elements in that order. Each tile, block and gate is given
 * its looks and colliders first, then its LevelElements dressing, then its hook, so a hook finds
 * the dressed part. Every position comes from LevelGeometry, whose formulas take a tile to be 2
 * wide. BuildBlockInto stands outside the Builder so that a single block can also be built into a
 * node placed by the caller.
 */
#include "Content/Levels/LevelBuilder.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "Content/Board/BlockMesh.h"
#include "Content/Board/BoardLook.h"
#include "Content/Board/BoardMaterials.h"
#include "Content/Board/BoardMesh.h"
#include "Content/Board/GateMesh.h"
#include "Content/Levels/LevelElements.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshOutline.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Catalogue.h"
#include "Scripts/CoreGameplay/Blocks/BlockColliderLayout.h"
#include "Scripts/CoreGameplay/Visuals/BoardMarkers.h"

namespace {

using namespace BoardLook;

constexpr float kWallHeight = 3;
constexpr float kWallThickness = 1;
/// A block's shadow lies this far across and down the screen from it (in cells), just over the tiles.
constexpr Vec2 kShadowOffset{0.06f, -0.1f};
// Height over the tile tops, which keeps the shadow from lying in the same plane as they do.
constexpr float kShadowLift = 0.015f;
/// The white line round a held block, in window points.
constexpr float kOutlineWidth = 5;
/// An inner block waits inside its outer one at this share of its size: small enough that the outer colour, the one
/// that leaves first, reads at a glance.
constexpr float kInnerScale = 0.6f;

/// Level cells to plan cells: the plan's y runs up the screen.
std::vector<GridCell> PlanCells(const std::vector<LevelCell>& cells) {
    // A plan cell is named by its lower left corner, so row 0 covers y from -1 to 0: level cell
    // {2, 0} becomes plan cell {2, -1}.
    std::vector<GridCell> plan;
    for (const auto& c : cells) plan.push_back({c.column, -c.row - 1});
    return plan;
}

// Row by row from the top, left to right; the tile nodes and the tile hooks follow this order.
std::vector<LevelCell> FloorCells(const LevelFile& level) {
    std::vector<LevelCell> cells;
    for (int r = 0; r < level.Rows(); ++r)
        for (int c = 0; c < level.Columns(); ++c)
            if (level.IsTile({c, r})) cells.push_back({c, r});
    return cells;
}

/// The block's footprint as the gameplay keeps it: the box round its cells, and the cells of that box it leaves empty,
/// row by row from the top.
BlockProperty BlockShape(const LevelBlock& data, GameEnum::GameFaction colour) {
    // The first cell seeds the box, so a block must have at least one cell.
    int minC = data.cells[0].column, maxC = minC, minR = data.cells[0].row, maxR = minR;
    for (const auto& c : data.cells) {
        minC = std::min(minC, c.column), maxC = std::max(maxC, c.column);
        minR = std::min(minR, c.row), maxR = std::max(maxR, c.row);
    }
    BlockProperty shape;
    shape.faction = colour;
    shape.numTileX = maxC - minC + 1;
    shape.numTileZ = maxR - minR + 1;
    // The index counts along the box's own rows, not the level's. An L of cells {0,0}, {0,1} and
    // {1,1} has a 2 by 2 box, and its empty cell {1,0} gives 0 * 2 + 1 = 1.
    for (int r = minR; r <= maxR; ++r)
        for (int c = minC; c <= maxC; ++c)
            if (std::find(data.cells.begin(), data.cells.end(), LevelCell{c, r}) == data.cells.end())
                shape.emptyTileIndexes.push_back((r - minR) * shape.numTileX + (c - minC));
    // A block may stand anywhere across the board, so it looks for gates on both sides.
    shape.isCheckDisintegrationBothRightLeft = true;
    return shape;
}

Node& Child(Node& parent, std::string name, Vec3 localPosition = Vec3(0)) {
    Node& child = parent.AddChild(std::move(name));
    child.SetLocalPosition(localPosition);
    return child;
}

MeshRenderer& Draw(Node& node, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    node.Add<MeshFilter>(std::move(mesh));
    return node.Add<MeshRenderer>(std::move(material));
}

BoxCollider& Box(Node& node, Vec3 center, Vec3 size, bool trigger = false) {
    auto& box = node.Add<BoxCollider>();
    box.center = center;
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

// The way out of the board on a side, as world x and z: callers put the second component into z.
Vec2 Outward(Direction side) {
    switch (side) {
        case Direction::Up: return {0, 1};
        case Direction::Down: return {0, -1};
        case Direction::Right: return {1, 0};
        case Direction::Left: return {-1, 0};
    }
    return {0, 0};
}

// Rows grow down the screen while Outward's y grows up it, hence the minus: Up from {3, 2} is {3,
// 1}. The result may lie off the grid, for instance in column -1.
LevelCell Beside(LevelCell cell, Direction side) {
    const Vec2 o = Outward(side);
    return {cell.column + int(o.x), cell.row - int(o.y)};
}

// Shared by outer and inner blocks. It sets the node's turn itself, so a caller that needs another
// turn must set it afterwards, and it fills the shape that the colliders are then laid out from.
void DressBlock(Node& node, const LevelBlock& data, GameEnum::GameFaction colour, BuiltBlock& built) {
    node.SetLocalEuler({kBlockFlatPitch, 0, 0});
    MeshRenderer& renderer = Draw(node, BlockMesh(PlanCells(data.cells)), BoardMaterials::Block(colour));
    built.meshFilter = node.Get<MeshFilter>();
    built.meshRenderer = &renderer;
    auto& outline = node.Add<MeshOutline>();
    outline.width = kOutlineWidth;
    outline.SetEnabled(false);
    built.outline = &outline;
    built.shape = BlockShape(data, colour);
}

/// A soft patch of shadow on the tiles, a little toward the lower right, as the board's light casts it.
void AddShadow(Node& block, const std::vector<LevelCell>& cells) {
    // The shadow is placed in the block's own frame, where +z points down at the tiles. The world
    // drop from the pivot to just over the tile tops is divided by the block's z scale, which
    // would otherwise stretch or shrink it.
    const float height = (kBlockHeight - kTileTop - kShadowLift) / kBlockScale.z;
    Node& shadow = Child(block, "Shadow", {kShadowOffset.x, kShadowOffset.y, height});
    shadow.Add<FakeShadow>();
    MeshRenderer& renderer = Draw(shadow, BlockShadowMesh(PlanCells(cells)), BoardMaterials::Shadow());
    renderer.castShadows = false;
    renderer.receiveShadows = false;
}

/// A smaller copy in the inner colour, lying flat within its outer block, its colliders off until it is let out.
Node& BuildInnerBlock(Node& outer, const LevelBlock& data) {
    // LevelElements::DressBlock looks this child up by the name "Inner" to give it the axis arrow,
    // so the name must stay the same there.
    Node& inner = Child(outer, "Inner");
    inner.SetLocalScale(kInnerScale);
    // Only the shape is used from these parts. The block hook does not run for the inner block; it
    // receives its node through the outer block's `inner`.
    BuiltBlock parts;
    DressBlock(inner, data, *data.inner, parts);
    // DressBlock has just pitched this node, but its parent is already turned flat; without this
    // reset the inner block would be turned twice.
    inner.SetLocalEuler({0, 0, 0});
    AddBlockColliders(inner, parts.shape);
    for (Collider* collider : inner.GetAllInChildren<Collider>(true)) collider->SetEnabled(false);
    return inner;
}

// Holds references to the root, the level and the hooks, so it must not outlive the call that made
// it.
class Builder {
public:
    Builder(Node& root, const LevelFile& level, const LevelHooks& hooks)
        : _root(root), _level(level), _hooks(hooks), _geometry{level.Columns(), level.Rows()} {}

    // The level hook comes last because it may need everything else to stand. Tile hooks run
    // inside BuildBoard, before any block or gate exists.
    void Build() {
        BuildBoard();
        BuildWalls();
        Node& blocks = Child(_root, "Blocks");
        for (int i = 0; i < int(_level.blocks.size()); ++i) BuildBlock(blocks, i);
        Node& gates = Child(_root, "Gates");
        for (int i = 0; i < int(_level.gates.size()); ++i) BuildGate(gates, i);
        LevelElements::AddBoardElements(_root, _level, _geometry);
        if (_hooks.level) _hooks.level(_root, _level);
    }

private:
    void BuildBoard() {
        Node& board = Child(_root, "Board");
        // The floor's top left corner in the world, where plan point (0, 0) belongs: with 5
        // columns and 7 rows it is (-5, 7).
        const Vec2 origin(-float(_level.Columns()), float(_level.Rows()));
        const BoardMeshes meshes = BuildBoardMeshes(PlanCells(FloorCells(_level)), origin);
        Draw(Child(board, "BoardTiles"), meshes.tiles, BoardMaterials::Board()).castShadows = false;
        Draw(Child(board, "BoardFrame"), meshes.frame, BoardMaterials::Board());
        Node& tiles = Child(board, "Tiles");
        for (const LevelCell cell : FloorCells(_level)) {
            Node& tile = Child(tiles, fmt::format("Tile {},{}", cell.column, cell.row), _geometry.CellCentre(cell));
            tile.SetLayer(Layers::kTile);
            Box(tile, {0, kTileTop * 0.5f, 0}, {kTileSize, kTileTop, kTileSize});
            MeshRenderer& renderer = Draw(tile, TileMesh(), BoardMaterials::Board());
            renderer.SetEnabled(false);
            // The two records are pointers into the level's own vectors, null for a plain tile.
            _tiles.push_back({&tile, cell, &renderer, ColouredTileAt(_level.oneColourTiles, cell),
                              ColouredTileAt(_level.obstacles, cell)});
        }
        // Finds tiles by the "Tile column,row" names given above, so both formats must change
        // together. It runs before the hooks so that they find the "Overlay" and "Obstacle"
        // children in place.
        LevelElements::DressTiles(tiles, _level);
        for (BuiltTile& built : _tiles)
            if (_hooks.tile) _hooks.tile(built);
    }

    static const LevelColouredTile* ColouredTileAt(const std::vector<LevelColouredTile>& tiles, LevelCell cell) {
        for (const auto& tile : tiles)
            if (tile.cell == cell) return &tile;
        return nullptr;
    }

    /// A wall on every edge of the floor that no gate stands on.
    void BuildWalls() {
        // Keyed by cell and side, so a corner cell with a gate on its top edge still gets a wall
        // on its left edge.
        std::set<std::tuple<int, int, int>> gated;
        for (const auto& gate : _level.gates)
            for (LevelCell cell : gate.Cells()) gated.insert({cell.column, cell.row, int(gate.side)});
        Node& walls = Child(_root, "Walls");
        for (const LevelCell cell : FloorCells(_level))
            for (Direction side : {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
                // Edges round holes inside the floor get walls too, since only the neighbouring
                // cell is asked about.
                if (_level.IsTile(Beside(cell, side)) || gated.count({cell.column, cell.row, int(side)})) continue;
                const Vec2 out = Outward(side);
                const Vec3 edge = _geometry.CellCentre(cell) + Vec3(out.x, 0, out.y) * (kTileSize * 0.5f);
                // Moved out by half its thickness so that its inner face is flush with the floor's
                // edge: with a tile 2 wide, its centre is 1.5 from the tile's centre.
                Node& wall = Child(walls, "Wall", edge + Vec3(out.x, 0, out.y) * (kWallThickness * 0.5f));
                const Vec3 size = out.x != 0 ? Vec3(kWallThickness, kWallHeight, kTileSize)
                                             : Vec3(kTileSize, kWallHeight, kWallThickness);
                Box(wall, {0, kWallHeight * 0.5f, 0}, size);
            }
    }

    void BuildBlock(Node& parent, int index) {
        const LevelBlock& data = _level.blocks[size_t(index)];
        Node& node = Child(parent, fmt::format("Block {}", index), _geometry.BlockPosition(data.cells));
        BuildBlockInto(node, data, index, _hooks);
    }

    void BuildGate(Node& parent, int index) {
        const LevelGate& data = _level.gates[size_t(index)];
        Node& node = Child(parent, fmt::format("Gate {}", index), _geometry.GatePosition(data));
        const float yaw = LevelGeometry::GateYaw(data.side);
        // From here on local -z points out of the board, so the negative z offsets below lead
        // outward on whichever side the gate stands.
        node.SetLocalEuler({0, yaw, 0});
        BuiltGate built{&node, &data, index};
        const float length = kTileSize * float(data.span);
        // The looks lie out in the frame; the root stays on the floor's edge, where the gameplay measures it.
        Node& bar = Child(node, "Bar", {0, 0, -kGateOffset});
        built.bar = &Draw(bar, GateBarMesh(data.span, yaw), BoardMaterials::Gate(data.colour));
        built.bar->materials.push_back(BoardMaterials::GateMark(data.colour));
        Node& arrow = Child(node, "Arrow", {0, 0, -kGateOffset});
        Draw(arrow, GateArrowMesh(), BoardMaterials::Arrow());
        arrow.SetActive(data.colour != GameEnum::GameFaction::Disabled);  // nothing leaves through a grey gate
        built.arrow = &arrow;
        Node& opening = Child(node, "Opening");
        opening.SetLayer(Layers::kIgnoreRaycast);
        built.opening = &Box(opening, {0, 1, 0}, {length, 2, 2}, true);
        // Fills the gap that BuildWalls left at this edge, with the same height and thickness as a
        // wall and its inner face on the floor's edge.
        built.wall = &Box(Child(node, "GateWall"), {0, kWallHeight * 0.5f, -kWallThickness * 0.5f},
                          {length, kWallHeight, kWallThickness});
        for (int i = 0; i < data.span; ++i) {
            // Centres the row on the gate's root: a span of 3 gives -2, 0 and 2, a span of 2 gives
            // -1 and 1. The order follows the gate's local x, so on a top gate, turned by 180,
            // tile 0 is at the right end.
            const float x = (float(i) - float(data.span - 1) * 0.5f) * kTileSize;
            Node& tile = Child(node, fmt::format("GateTile {}", i), {x, 0, 0});
            Box(tile, {0, 1, -0.5f}, {kTileSize, 2, 1}, true);
            built.tiles.push_back(&tile);
        }
        LevelElements::DressGate(node, data);
        if (_hooks.gate) _hooks.gate(built);
    }

    Node& _root;
    const LevelFile& _level;
    const LevelHooks& _hooks;
    LevelGeometry _geometry;
    // Hooks get references to these entries, which are gone once the build is over; a hook may
    // keep the nodes but not the BuiltTile.
    std::vector<BuiltTile> _tiles;
};

}  // namespace

Vec3 LevelGeometry::CellCentre(LevelCell cell) const {
    // With 5 columns and 7 rows, cell {0, 0} lies at x = 1 - 5 = -4, z = 7 - 1 = 6, and the middle
    // cell {2, 3} at the origin.
    return {float(2 * cell.column + 1 - columns), 0, float(rows - 2 * cell.row - 1)};
}

Vec3 LevelGeometry::BlockPosition(const std::vector<LevelCell>& cells) const {
    // Agrees with CellCentre for a single cell: {0, 0} has its plan centre at (0.5, -0.5), which
    // on a 5 by 7 board gives x = 1 - 5 = -4 and z = -1 + 7 = 6.
    const Vec2 centre = BlockCentre(PlanCells(cells));
    return {centre.x * kTileSize - float(columns), kBlockHeight, centre.y * kTileSize + float(rows)};
}

Vec3 LevelGeometry::GatePosition(const LevelGate& gate) const {
    // Averages the cells, then steps half a tile out. On a 5 by 7 board, a top gate over columns 1
    // and 2 averages to x = -1, z = 6 and ends at z = 7. The gate must cover at least one cell, or
    // the division is by zero.
    Vec3 sum(0);
    const auto cells = gate.Cells();
    for (LevelCell cell : cells) sum += CellCentre(cell);
    const Vec2 out = Outward(gate.side);
    return sum / float(cells.size()) + Vec3(out.x, 0, out.y) * (kTileSize * 0.5f);
}

float LevelGeometry::GateYaw(Direction side) {
    switch (side) {
        case Direction::Left: return 90;
        case Direction::Right: return 270;
        case Direction::Up: return 180;
        case Direction::Down: return 0;
    }
    return 0;
}

// A tile is 2 wide and the board is centred, so half its width equals its number of columns.
Vec4 LevelGeometry::Bounds() const { return {float(columns), -float(columns), float(rows), -float(rows)}; }

void BuildBlockInto(Node& node, const LevelBlock& data, int index, const LevelHooks& hooks) {
    node.SetLocalScale(kBlockScale);
    BuiltBlock built{&node, &data, index};
    // Flat before the inner block is made: its colliders are laid out in the world axes it lies in.
    node.SetLocalEuler({kBlockFlatPitch, 0, 0});
    // The inner block comes first among the children: that is how its outer block knows it holds one.
    if (data.inner) built.inner = &BuildInnerBlock(node, data);
    // Must come before AddBlockColliders, which reads the shape filled in here.
    DressBlock(node, data, data.colour, built);
    AddBlockColliders(node, built.shape);
    AddShadow(node, data.cells);
    // The node's scale and turn must be final by now: keys and scissors get carriers that cancel
    // out the block's world rotation and scale as they stand at this moment.
    LevelElements::DressBlock(node, data);
    if (hooks.block) hooks.block(built);
}

void BuildLevel(Node& root, const LevelFile& level, const LevelHooks& hooks) { Builder(root, level, hooks).Build(); }

// The template shares ownership of the level and keeps its own copy of the hooks, so it can run
// any number of times after the caller's objects are gone.
Template LevelTemplate(std::shared_ptr<const LevelFile> level, LevelHooks hooks) {
    return [level = std::move(level), hooks = std::move(hooks)](Node& root) { BuildLevel(root, *level, hooks); };
}

// Its renderer stays on and it has no collider, unlike the tiles inside a level.
Template BoardTileTemplate() {
    return [](Node& root) { Draw(root, TileMesh(), BoardMaterials::Board()); };
}

int RegisterLevelTemplates(const LevelHooks& hooks) {
    int number = 1;
    // Stops at the first gap in the numbering, so files after a missing number are not registered.
    for (; Assets::Exists(LevelFilePath(number)); ++number) {
        const std::string path = LevelFilePath(number), key = fmt::format("Level {}", number);
        std::vector<std::string> faults;
        std::optional<LevelFile> level;
        if (auto text = Assets::ReadText(path))
            level = ParseLevelFile(*text, path, faults);
        else
            faults.push_back(fmt::format("{}: the file is unreadable", path));
        if (level) {
            Catalogue::Register(key, LevelTemplate(std::make_shared<const LevelFile>(std::move(*level)), hooks));
            continue;
        }
        for (const auto& fault : faults) Log::Error("{}", fault);
        // The key is refused with its reasons rather than skipped, and the loop goes on to the
        // next number.
        Catalogue::Refuse(key, fmt::format("{}", fmt::join(faults, "; ")));
    }
    // `number` is the first one missing: files 1 to 3 give 3, no files give 0. Refused files count
    // too.
    return number - 1;
}

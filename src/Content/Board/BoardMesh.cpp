#include "Content/Board/BoardMesh.h"

#include <algorithm>

#include "Content/Board/BoardLook.h"
#include "Content/Board/PlanMesh.h"
#include "Platform/Render/Mesh.h"

namespace {

using namespace BoardLook;

constexpr Vec4 kBed{0.09f, 0.09f, 0.2f, 1};
constexpr Vec4 kTileFoot{0.14f, 0.15f, 0.29f, 1};
constexpr Vec4 kTileFace{0.2f, 0.22f, 0.38f, 1};
constexpr Vec4 kFrameFoot{0.5f, 0.48f, 0.72f, 1};
constexpr Vec4 kFrameSide{0.78f, 0.76f, 0.93f, 1};
constexpr Vec4 kFrameFace{0.84f, 0.83f, 0.96f, 1};
constexpr Vec4 kFrameInner{0.6f, 0.58f, 0.82f, 1};
// A hole's fill is a shade darker than the frame, so that it reads as part of the board, not a piece on it.
constexpr Vec4 kFrameIsland{0.7f, 0.68f, 0.88f, 1};
constexpr float kFrameFootHeight = -0.7f;
constexpr float kBedHeight = 0.f;

const auto kNoUv = [](Vec2) { return Vec2(0.5f); };

/// Plan terms to the world: x stays, the plan's y runs along z, height along y.
void StandOnBoard(PlanMesh& mesh) { mesh.Builder().transform = glm::mat4_cast(Math::FromEuler({90, 0, 0})); }

std::vector<OutlineLoop> ScaledOutline(const std::vector<GridCell>& cells, Vec2 origin) {
    auto loops = TraceOutline(cells);
    for (auto& loop : loops)
        for (auto& corner : loop) corner.point = corner.point * kTileSize + origin;
    return loops;
}

void AddTile(PlanMesh& mesh, const OutlineLoop& square) {
    const ContourStyle style{kTileCornerRadius, 0, 2};
    mesh.AddEdge(square, style, {kTileGap, kBedHeight, kTileGap + kTileBevel, kTileTop, 1, kTileFoot, kTileFace},
                 kNoUv);
    mesh.AddCap({square}, style, kTileGap + kTileBevel, kTileTop, kTileFace, kNoUv);
}

std::vector<Vec2> LatticePoints(const OutlineLoop& loop) {
    std::vector<Vec2> points;
    for (const auto& corner : loop) points.push_back(corner.point);
    return points;
}

void AddFrame(PlanMesh& mesh, const std::vector<OutlineLoop>& floorLoops) {
    const ContourStyle style{kFrameCornerRadius, kFrameNotchRadius, 4};
    std::vector<Vec2> outerRims;
    for (const auto& loop : floorLoops) {
        auto lattice = LatticePoints(loop);
        if (SignedArea(lattice) > 0) {
            // The outside: a rounded side and top edge well beyond the floor's own outline, and a flat top down to
            // the floor's edge, where an inner wall drops to the tiles.
            const float side = kFrameTop - kFrameBevel;
            mesh.AddEdge(loop, style, {-kFrameWidth, kFrameFootHeight, -kFrameWidth, side, 1, kFrameFoot, kFrameSide},
                         kNoUv);
            mesh.AddEdge(loop, style,
                         {-kFrameWidth, side, -kFrameWidth + kFrameBevel, kFrameTop, 3, kFrameSide, kFrameFace}, kNoUv);
            auto rim = ContourPoints(loop, -kFrameWidth + kFrameBevel, style);
            std::vector<Vec2> hole(lattice.rbegin(), lattice.rend());
            mesh.AddCap(rim, {hole}, kFrameTop, kFrameFace, kNoUv);
            mesh.AddWall(lattice, kBedHeight, kFrameTop, -1, kFrameInner, kFrameFace, kNoUv);
        } else {
            // A hole in the floor: the frame fills it, with a wall round it down to the tiles.
            std::vector<Vec2> island(lattice.rbegin(), lattice.rend());
            mesh.AddCap(island, {}, kFrameTop, kFrameIsland, kNoUv);
            mesh.AddWall(island, kBedHeight, kFrameTop, 1, kFrameInner, kFrameFace, kNoUv);
        }
    }
}

}  // namespace

BoardMeshes BuildBoardMeshes(const std::vector<GridCell>& floor, Vec2 origin) {
    BoardMeshes meshes;
    const auto floorLoops = ScaledOutline(floor, origin);

    PlanMesh tiles;
    StandOnBoard(tiles);
    // The tiles first: drawn before the bed under them, they hide most of it from shading.
    for (const auto& cell : floor) AddTile(tiles, ScaledOutline({cell}, origin).front());
    tiles.AddCap(floorLoops, ContourStyle{0, 0, 1}, 0, kBedHeight, kBed, kNoUv);
    meshes.tiles = tiles.Build("BoardTiles");

    PlanMesh frame;
    StandOnBoard(frame);
    AddFrame(frame, floorLoops);
    meshes.frame = frame.Build("BoardFrame");
    return meshes;
}

std::shared_ptr<Mesh> TileMesh() {
    static std::weak_ptr<Mesh> cache;
    if (auto found = cache.lock()) return found;
    MeshBuilder tile;
    tile.AddBox({0, kTileTop * 0.5f, 0}, {kTileSize, kTileTop, kTileSize});
    auto mesh = tile.Build("Tile");
    cache = mesh;
    return mesh;
}

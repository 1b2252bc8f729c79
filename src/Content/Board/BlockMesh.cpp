#include "Content/Board/BlockMesh.h"

#include <algorithm>
#include <map>

#include "Content/Board/BoardLook.h"
#include "Content/Board/PlanMesh.h"
#include "Platform/Render/Mesh.h"

namespace {

using namespace BoardLook;

// Vertex colours shade the body: darker toward its foot, as if the board's light did not reach under it.
constexpr Vec4 kFootShade{0.62f, 0.62f, 0.66f, 1};
constexpr Vec4 kSideShade{0.9f, 0.9f, 0.92f, 1};
constexpr Vec4 kTopShade{0.93f, 0.93f, 0.93f, 1};
constexpr Vec4 kFaceShade{1, 1, 1, 1};
// A point of the picture's plain border, for every surface but the faces.
constexpr Vec2 kPlainUv{0.5f, 0.02f};
// How far a block's shadow reaches past its side, fading out, and how far in it starts to fade.
constexpr float kShadowSpread = 0.16f;

void AddBody(PlanMesh& mesh, const std::vector<GridCell>& cells, Vec2 centre) {
    const ContourStyle style{kBlockCornerRadius, kBlockFilletRadius, 3};
    auto loops = TraceOutline(cells);
    for (auto& loop : loops)
        for (auto& corner : loop) corner.point -= centre;
    const float sideTop = kBlockTopHeight - kBlockBevel;
    const auto plain = [](Vec2) { return kPlainUv; };
    for (const auto& loop : loops) {
        mesh.AddEdge(loop, style, {kBlockGap, kBlockBottomHeight, kBlockGap, sideTop, 1, kFootShade, kSideShade},
                     plain);
        mesh.AddEdge(loop, style,
                     {kBlockGap, sideTop, kBlockGap + kBlockBevel, kBlockTopHeight, 3, kSideShade, kTopShade}, plain);
    }
    mesh.AddCap(loops, style, kBlockGap + kBlockBevel, kBlockTopHeight, kTopShade, plain);
}

void AddFace(PlanMesh& mesh, GridCell cell, Vec2 centre) {
    const ContourStyle style{kFaceCornerRadius, 0, 3};
    OutlineLoop loop = TraceOutline({cell}).front();
    for (auto& corner : loop) corner.point -= centre;
    const Vec2 low = Vec2(cell.x, cell.y) - centre + Vec2(kFaceMargin);
    const float side = 1 - 2 * kFaceMargin;
    // The picture upright on screen: u to the right, v down from the face's top edge.
    const auto uv = [low, side](Vec2 p) { return Vec2((p.x - low.x) / side, 1 - (p.y - low.y) / side); };
    const float base = kBlockTopHeight - 0.01f, top = kBlockTopHeight + kFaceRise;
    mesh.AddEdge(loop, style, {kFaceMargin, base, kFaceMargin + kFaceBevel, top, 2, kTopShade, kFaceShade}, uv);
    mesh.AddCap({loop}, style, kFaceMargin + kFaceBevel, top, kFaceShade, uv);
}

std::shared_ptr<Mesh> MakeBlockMesh(const std::vector<GridCell>& cells) {
    PlanMesh mesh;
    const Vec2 centre = BlockCentre(cells);
    AddBody(mesh, cells, centre);
    for (const auto& cell : cells) AddFace(mesh, cell, centre);
    return mesh.Build("Block");
}

std::shared_ptr<Mesh> MakeShadowMesh(const std::vector<GridCell>& cells) {
    PlanMesh mesh;
    const Vec2 centre = BlockCentre(cells);
    auto loops = TraceOutline(cells);
    for (auto& loop : loops)
        for (auto& corner : loop) corner.point -= centre;
    const ContourStyle style{kBlockCornerRadius + kShadowSpread, kBlockFilletRadius, 3};
    const auto plain = [](Vec2) { return kPlainUv; };
    const Vec4 dark(1, 1, 1, 1), clear(1, 1, 1, 0);
    for (const auto& loop : loops)
        mesh.AddEdge(loop, style, {-kShadowSpread, 0, kBlockGap + kShadowSpread, 0, 1, clear, dark}, plain);
    mesh.AddCap(loops, style, kBlockGap + kShadowSpread, 0, dark, plain);
    return mesh.Build("BlockShadow");
}

// Meshes by shape, keyed by the shape moved to the origin, so that equal shapes anywhere share one mesh.
using ShapeCache = std::map<std::vector<std::pair<int, int>>, std::weak_ptr<Mesh>>;

std::shared_ptr<Mesh> Cached(ShapeCache& cache, const std::vector<GridCell>& cells,
                             std::shared_ptr<Mesh> (*make)(const std::vector<GridCell>&)) {
    std::vector<std::pair<int, int>> key;
    int minX = cells.empty() ? 0 : cells[0].x, minY = cells.empty() ? 0 : cells[0].y;
    for (const auto& c : cells) minX = std::min(minX, c.x), minY = std::min(minY, c.y);
    for (const auto& c : cells) key.push_back({c.x - minX, c.y - minY});
    std::sort(key.begin(), key.end());
    if (auto found = cache[key].lock()) return found;
    auto mesh = make(cells);
    cache[key] = mesh;
    return mesh;
}

}  // namespace

Vec2 BlockCentre(const std::vector<GridCell>& cells) {
    if (cells.empty()) return Vec2(0);
    Vec2 low(cells[0].x, cells[0].y), high = low;
    for (const auto& c : cells) {
        low = glm::min(low, Vec2(c.x, c.y));
        high = glm::max(high, Vec2(c.x, c.y));
    }
    return (low + high + Vec2(1)) * 0.5f;
}

std::shared_ptr<Mesh> BlockMesh(const std::vector<GridCell>& cells) {
    static ShapeCache cache;
    return Cached(cache, cells, MakeBlockMesh);
}

std::shared_ptr<Mesh> BlockShadowMesh(const std::vector<GridCell>& cells) {
    static ShapeCache cache;
    return Cached(cache, cells, MakeShadowMesh);
}

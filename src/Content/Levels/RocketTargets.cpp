#include "Content/Levels/RocketTargets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Content/Levels/LevelBuilder.h"
#include "Features/Rocket/BlockSplit.h"
#include "Features/Rocket/BlockTile.h"
#include "Features/Rocket/BlockTilesContainer.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshBuilder.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"

namespace {

constexpr float kTile = 2;
/// The marks float this far over a block's pivot, just above its raised faces, so that nothing of the block hides
/// them.
constexpr float kMarkLift = 0.34f;
/// A mark's box: most of its cell, so that a finger anywhere on the cell picks it.
constexpr float kPickSize = 1.9f;
constexpr int kSides = 40;

// A reticle in the game's dark ink, edged in white, over a pale disc: it reads on a block of any colour.
const Vec4 kDisc{1, 1, 1, 0.7f};
const Vec4 kRing{0.16f, 0.1f, 0.36f, 1};
const Vec4 kRingEdge{1, 1, 1, 1};

/// A flat ring in the holder's x-y plane, facing up the world (the holder's -z), between two radii.
void Ring(MeshBuilder& mesh, float inner, float outer, float depth, Vec4 colour) {
    const Vec3 up(0, 0, -1);
    for (int i = 0; i < kSides; ++i) {
        const float a = glm::two_pi<float>() * float(i) / kSides, b = glm::two_pi<float>() * float(i + 1) / kSides;
        const Vec3 da(std::cos(a), std::sin(a), 0), db(std::cos(b), std::sin(b), 0);
        const uint32_t p = mesh.Vertex(da * inner + Vec3(0, 0, depth), up, {}, colour);
        const uint32_t q = mesh.Vertex(da * outer + Vec3(0, 0, depth), up, {}, colour);
        const uint32_t r = mesh.Vertex(db * outer + Vec3(0, 0, depth), up, {}, colour);
        const uint32_t s = mesh.Vertex(db * inner + Vec3(0, 0, depth), up, {}, colour);
        mesh.Quad(p, s, r, q);
    }
}

/// A bar from `from` to `to` in the holder's plane, `width` wide.
void Bar(MeshBuilder& mesh, Vec2 from, Vec2 to, float width, float depth, Vec4 colour) {
    const Vec3 up(0, 0, -1);
    const Vec2 along = glm::normalize(to - from), across = Vec2(-along.y, along.x) * (width * 0.5f);
    const uint32_t a = mesh.Vertex(Vec3(from - across, depth), up, {}, colour);
    const uint32_t b = mesh.Vertex(Vec3(to - across, depth), up, {}, colour);
    const uint32_t c = mesh.Vertex(Vec3(to + across, depth), up, {}, colour);
    const uint32_t d = mesh.Vertex(Vec3(from + across, depth), up, {}, colour);
    mesh.Quad(a, d, c, b);
}

std::shared_ptr<Mesh> MarkMesh() {
    static std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder mark;
        // Layers a hair apart, from the disc up, so that they never fight in the depth buffer.
        Ring(mark, 0, 0.7f, 0, kDisc);
        Ring(mark, 0.5f, 0.74f, -0.004f, kRingEdge);
        Ring(mark, 0.54f, 0.7f, -0.008f, kRing);
        for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            Bar(mark, way * 0.2f, way * 0.5f, 0.16f, -0.004f, kRingEdge);
            Bar(mark, way * 0.22f, way * 0.48f, 0.08f, -0.008f, kRing);
        }
        Ring(mark, 0, 0.12f, -0.004f, kRingEdge);
        Ring(mark, 0, 0.08f, -0.008f, kRing);
        return mark.Build("RocketTarget");
    }();
    return mesh;
}

std::shared_ptr<Material> MarkMaterial() {
    static std::shared_ptr<Material> material = [] {
        auto mark = Material::Create("Unlit", Vec4(1));
        mark->name = "RocketTarget";
        mark->blend = Material::Blend::Alpha;
        mark->depthWrite = false;
        mark->cull = Material::Cull::Off;
        return mark;
    }();
    return material;
}

/// The cells of a block's box that its shape fills, row by row from the top, as x right and y up the board from the
/// box's top left.
std::vector<GridOffset> FilledCells(const BlockProperty& shape) {
    std::vector<GridOffset> cells;
    const auto& gaps = shape.EmptyTileIndexes();
    for (int row = 0; row < shape.NumTileZ(); ++row)
        for (int column = 0; column < shape.NumTileX(); ++column)
            if (std::find(gaps.begin(), gaps.end(), row * shape.NumTileX() + column) == gaps.end())
                cells.push_back({column, -row});
    return cells;
}

/// The marks under a holder that cancels the block's scale, so that they stand on the cells in world units; the
/// split, on the block, lists them in reading order.
void AddTargets(Node& block, const BlockProperty& shape, bool inner) {
    const int layer = Layers::Define(BlockTile::kLayer);
    const Vec3 blockSize = Configs::GameConfigs ? Configs::GameConfigs->blockSize : GameConfig{}.blockSize;
    Node& holder = block.AddChild("Targets");
    holder.SetLocalScale(Vec3(1) / blockSize);
    const glm::mat3 toLocal = glm::mat3_cast(glm::inverse(block.Rotation()));
    auto& split = block.Add<BlockSplit>();
    for (const GridOffset& cell : FilledCells(shape)) {
        const Vec3 world(kTile * (float(cell.x) - float(shape.NumTileX() - 1) * 0.5f), kMarkLift,
                         kTile * (float(cell.y) + float(shape.NumTileZ() - 1) * 0.5f));
        Node& mark = holder.AddChild(fmt::format("Target {},{}", cell.x, -cell.y));
        mark.SetLayer(layer);
        mark.SetLocalPosition(toLocal * world);
        mark.Add<MeshFilter>(MarkMesh());
        auto& renderer = mark.Add<MeshRenderer>(MarkMaterial());
        renderer.castShadows = false;
        renderer.receiveShadows = false;
        auto& box = mark.Add<BoxCollider>();
        box.size = glm::abs(toLocal * Vec3(kPickSize, 0.4f, kPickSize));
        box.isTrigger = true;
        auto& tile = mark.Add<BlockTile>();
        tile.GridPos = cell;
        split.tiles.emplace_back(&tile);
        mark.SetActive(false);
    }
    holder.Add<BlockTilesContainer>();
    // An inner block's split wakes when its outer block lets it out.
    if (inner) split.SetEnabled(false);
}

}  // namespace

void AttachRocketTargets(BuiltBlock& built) {
    AddTargets(*built.node, built.shape, false);
    if (built.inner) AddTargets(*built.inner, built.shape, true);
}

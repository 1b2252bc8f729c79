#include "Content/Levels/LevelElements.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

#include "Content/Board/BlockMesh.h"
#include "Content/Board/BoardLook.h"
#include "Content/Board/BoardMaterials.h"
#include "Content/Board/ElementMeshes.h"
#include "Content/Levels/LevelBuilder.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/BlendShapeRenderer.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshBuilder.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/UI/WorldText.h"
#include "Scripts/CoreGameplay/Gates/JumpingBarricade.h"
#include "Scripts/CoreGameplay/Visuals/ArrowMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Visuals/BoardMarkers.h"
#include "Scripts/CoreGameplay/Visuals/ObstacleTileMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Visuals/RopeMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Visuals/ScissorsMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Visuals/StickyObj.h"
#include "Scripts/Utility/FactionUtility.h"

namespace {

using namespace BoardLook;

/// The top of a block's raised faces, in its model (height runs along -z).
constexpr float kFaceTop = -(kBlockTopHeight + kFaceRise);
/// An element's own frame is upright (y up) and even in scale, inside a block turned flat and squashed.
const Vec3 kUprightScale{1, kBlockScale.x / kBlockScale.z, 1};
constexpr float kCountSize = 0.5f;
const Vec4 kIceInk{0.12f, 0.3f, 0.55f, 1};
const Vec4 kWoodInk{0.36f, 0.18f, 0.06f, 1};
// Keys and scissors stand in these turns while their block carries them; their flights turn them from there.
const Vec3 kKeyCarrierEuler{0, 180, 0};
const Vec3 kScissorsCarrierEuler{90, 180, 0};
constexpr float kGateShutterOpen = 15;
constexpr float kGateShutterShut = 100;
// A one-colour tile's slab: inset from the tile's edges, its darker foot, its height and its mark, over the tile; its
// box, as deep as a block's, stands around a block's riding height.
constexpr float kSlabInset = 0.12f;
constexpr float kSlabFoot = 0.2f;
constexpr float kSlabHeight = 0.62f;
constexpr float kSlabMarkShare = 0.62f;
constexpr float kSlabBoxHeight = 3;
// A half-dab of glue: how far it reaches into its block from the seam, how wide and thick it is, and how much
// lighter than its block.
constexpr float kGlueReach = 0.55f;
constexpr float kGlueWidth = 0.9f;
constexpr float kGlueThickness = 0.2f;
constexpr float kGlueLighten = 0.16f;

std::vector<GridCell> PlanCells(const std::vector<LevelCell>& cells) {
    std::vector<GridCell> plan;
    for (const auto& c : cells) plan.push_back({c.column, -c.row - 1});
    return plan;
}

/// The middle of the cell nearest the middle of the block's box, from the block's pivot: where its elements go,
/// so that an L shape's lock does not hang over its empty corner.
Vec2 Anchor(const std::vector<LevelCell>& cells) {
    const auto plan = PlanCells(cells);
    const Vec2 centre = BlockCentre(plan);
    Vec2 best(0), bestAt(1e9f);
    for (const auto& cell : plan) {
        const Vec2 middle = Vec2(cell.x, cell.y) + Vec2(0.5f) - centre;
        if (glm::length(middle) < glm::length(bestAt)) bestAt = middle, best = middle;
    }
    return best;
}

/// The middle of the block's box when the block is solid there (the middle of a cell, or a point where cells meet),
/// else its anchor: where a count reads best.
Vec2 CountSpot(const std::vector<LevelCell>& cells) {
    const auto plan = PlanCells(cells);
    const Vec2 centre = BlockCentre(plan);
    int touching = 0;
    for (const auto& cell : plan) {
        const Vec2 low = Vec2(cell.x, cell.y) - centre;
        if (low.x <= 0 && low.y <= 0 && low.x + 1 >= 0 && low.y + 1 >= 0) ++touching;
        if (low.x < 0 && low.y < 0 && low.x + 1 > 0 && low.y + 1 > 0) return Vec2(0);
    }
    return touching >= 2 ? Vec2(0) : Anchor(cells);
}

Vec2 BoxSize(const std::vector<LevelCell>& cells) {
    int minC = cells[0].column, maxC = minC, minR = cells[0].row, maxR = minR;
    for (const auto& c : cells) {
        minC = std::min(minC, c.column), maxC = std::max(maxC, c.column);
        minR = std::min(minR, c.row), maxR = std::max(maxR, c.row);
    }
    return {float(maxC - minC + 1), float(maxR - minR + 1)};
}

MeshRenderer& Draw(Node& node, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    node.Add<MeshFilter>(std::move(mesh));
    return node.Add<MeshRenderer>(std::move(material));
}

/// An upright element on a block's faces, at `at` in the block's plan, `lift` above the faces.
Node& OnBlock(Node& block, std::string name, Vec2 at, float lift = 0) {
    Node& node = block.AddChild(std::move(name));
    node.SetLocalPosition({at.x, at.y, kFaceTop - lift});
    node.SetLocalEuler({-90, 0, 0});
    node.SetLocalScale(kUprightScale);
    return node;
}

/// A count lying on the block, read from above.
void Count(Node& parent, std::string name, Vec3 at, int count, Vec4 ink, float size = kCountSize) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(at);
    auto& text = node.Add<WorldText>();
    text.fontSize = size;
    text.color = ink;
    text.outlineColor = Vec4(1);
    text.outlineWidth = size * 0.16f;
    text.SetText(std::to_string(count));
}

/// Puts a look made in the block's frame into a carrier of its own, which stands turned to `worldEuler` with an even
/// world scale of 1: keys and scissors fly off their block in that frame, and the look keeps its place on the block.
Node& Carrier(Node& block, Node& look, Vec3 worldEuler) {
    Node& carrier = block.AddChild(look.Name());
    carrier.SetLocalPosition(look.LocalPosition());
    const Quat turn = glm::inverse(block.Rotation()) * Math::FromEuler(worldEuler);
    carrier.SetLocalRotation(turn);
    const Vec3 blockScale = block.LossyScale();
    Vec3 scale(1);
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 along(0);
        along[axis] = 1;
        const Vec3 inBlock = glm::abs(turn * along);
        const int major = inBlock.x >= inBlock.y && inBlock.x >= inBlock.z ? 0 : inBlock.y >= inBlock.z ? 1 : 2;
        scale[axis] = 1 / blockScale[major];
    }
    carrier.SetLocalScale(scale);
    look.SetParent(&carrier);
    look.SetName("Model");
    return carrier;
}

void AddIce(Node& block, const LevelBlock& data, Vec2 anchor) {
    Node& ice = block.AddChild("Ice");
    ice.SetLocalPosition({0, 0, -0.03f});
    ice.SetLocalScale({1.03f, 1.03f, 1.25f});
    // The block's own mesh is hidden while the shell is on: the shell carries its colour, so that the player sees
    // which gate it will want.
    Draw(ice, BlockMesh(PlanCells(data.cells)), BoardMaterials::FrozenIce(data.colour)).castShadows = false;
    const Vec2 spot = CountSpot(data.cells);
    (void)anchor;
    Count(block, "IceCount", {spot.x, spot.y, kFaceTop - 0.25f}, data.frozen, kIceInk, 0.6f);
}

void AddPlanks(Node& block, const LevelBlock& data, Vec2 anchor) {
    Node& planks = OnBlock(block, "Planks", {0, 0}, 0.01f);
    const auto plan = PlanCells(data.cells);
    const Vec2 centre = BlockCentre(plan);
    // Two boards nailed across each cell, a little askew, as if put up in a hurry.
    for (const auto& cell : plan) {
        const Vec2 middle = Vec2(cell.x, cell.y) + Vec2(0.5f) - centre;
        for (float offset : {-0.22f, 0.22f}) {
            Node& plank = planks.AddChild("Plank");
            plank.SetLocalPosition({middle.x, 0, -(middle.y + offset)});
            plank.SetLocalEuler({0, offset > 0 ? 5.f : -4.f, 0});
            Draw(plank, PlankMesh(0.96f), BoardMaterials::Wood());
        }
    }
    const Vec2 spot = CountSpot(data.cells);
    (void)anchor;
    Count(block, "WoodCount", {spot.x, spot.y, kFaceTop - 0.2f}, data.wooden, kWoodInk);
}

void AddLock(Node& block, const LevelBlock& data, Vec2 anchor) {
    const Vec2 box = BoxSize(data.cells);
    Node& chains = OnBlock(block, "Chains", {0, 0}, 0.005f);
    const float diagonal = std::sqrt(box.x * box.x + box.y * box.y) * 0.9f;
    const float angle = glm::degrees(std::atan2(box.y, box.x));
    for (float turn : {angle, -angle}) {
        Node& chain = chains.AddChild("Chain");
        chain.SetLocalEuler({0, turn, 0});
        Draw(chain, ChainMesh(diagonal), BoardMaterials::Steel());
    }
    // Lying on its back, its face and keyhole up toward the player.
    Node& lock = OnBlock(block, "Lock", anchor + Vec2(0, -0.08f), 0.02f);
    lock.SetLocalEuler({0, 0, 0});
    lock.SetLocalScale(Vec3(1.5f, 1.5f, 1.5f * kUprightScale.y));
    Draw(lock, PadlockMesh(), BoardMaterials::Gold());
    // The shackle turns on its left leg when the lock springs open.
    Node& shackle = lock.AddChild("Shackle");
    shackle.SetLocalPosition({-kPadlockShackleRadius, 0, 0});
    Draw(shackle, PadlockShackleMesh(), BoardMaterials::Steel());
    Count(block, "LockCount", {anchor.x, anchor.y - 0.2f, kFaceTop - 0.6f}, data.locked, Vec4(0.45f, 0.28f, 0.02f, 1),
          0.26f);
}

void AddCarried(Node& block, const LevelBlock& data, Vec2 anchor) {
    for (int k = 0; k < data.keys; ++k) {
        Node& key = OnBlock(block, fmt::format("Key {}", k), anchor + Vec2(0.22f, -0.28f + 0.16f * float(k)), 0.02f);
        key.SetLocalEuler({-90, -20, 0});
        key.SetLocalScale(kUprightScale * 1.5f);
        Draw(key, KeyMesh(), BoardMaterials::Gold());
        Carrier(block, key, kKeyCarrierEuler);
    }
    if (data.star) {
        Node& stars = OnBlock(block, "Stars", anchor + Vec2(-0.26f, 0.26f), 0.02f);
        stars.Add<BlockStars>();
        Draw(stars, StarMesh(0.36f), BoardMaterials::Gold());
    }
    if (data.bomb > 0) {
        // The bomb and its label go together, the model alone when it explodes.
        Node& holder = block.AddChild("Bomb");
        Node& bomb = OnBlock(holder, "Body", anchor, 0.0f);
        bomb.SetLocalScale(kUprightScale * 1.3f);
        Draw(bomb, BombMesh(), BoardMaterials::BombBlack());
        // The seconds on a label in front of the bomb, where the bomb does not hide them.
        Count(holder, "BombTimer", {anchor.x, anchor.y - 0.33f, kFaceTop - 0.3f}, data.bomb, Vec4(1), 0.26f);
        holder.Find("BombTimer")->Get<WorldText>()->outlineColor = Vec4(0.1f, 0.08f, 0.2f, 1);
    }
    if (data.scissors) {
        Node& scissors = OnBlock(block, "Scissors", anchor + Vec2(-0.2f, -0.22f), 0.02f);
        // Its halves lie with their thickness along z: turned so that z stands up, and evened out along it.
        scissors.SetLocalRotation(Math::FromEuler({-90, 30, 0}) * Math::FromEuler({-90, 0, 0}));
        scissors.SetLocalScale(Vec3(1, 1, kUprightScale.y) * 1.5f);
        // Each half, a handle and a blade, turns on the pivot about its local z.
        for (int half = 0; half < 2; ++half) {
            Node& blade = scissors.AddChild(fmt::format("Blade {}", half));
            auto& renderer = Draw(blade, ScissorsHalfMesh(half == 0), BoardMaterials::White());
            renderer.materials.push_back(BoardMaterials::Steel());
            blade.Add<ScissorsMaterialPropertyBlock>().SetFaction(data.scissors->colour);
        }
        Carrier(block, scissors, kScissorsCarrierEuler);
    }
}

void AddRopes(Node& block, const LevelBlock& data) {
    const Vec2 box = BoxSize(data.cells);
    Node& ropes = OnBlock(block, "Ropes", {0, 0}, 0.012f);
    for (int i = 0; i < int(data.ropes.size()); ++i) {
        Node& rope = ropes.AddChild(fmt::format("Rope {}", i));
        const bool across = i % 2 == 0;
        rope.SetLocalPosition({across ? 0 : (float(i / 2) - 0.0f) * 0.3f, 0, across ? float(i / 2) * 0.3f : 0});
        rope.SetLocalEuler({0, across ? 0.f : 90.f, 0});
        rope.Add<MeshFilter>(RopeMesh((across ? box.x : box.y) + 0.1f));
        auto& renderer = rope.Add<BlendShapeRenderer>();
        renderer.materials.push_back(BoardMaterials::White());
        rope.Add<RopeMaterialPropertyBlock>().SetFaction(data.ropes[size_t(i)]);
    }
    // A tag by the knot shows the ropes still to cut.
    const Vec2 spot = CountSpot(data.cells) + Vec2(0.28f, 0.28f);
    Node& tag = OnBlock(block, "RopeTag", spot, 0.03f);
    Draw(tag, RopeTagMesh(), BoardMaterials::White()).castShadows = false;
    Count(block, "RopeCount", {spot.x, spot.y, kFaceTop - 0.2f}, int(data.ropes.size()), Vec4(0.2f, 0.16f, 0.3f, 1),
          0.3f);
}

void AddArrow(Node& block, const LevelBlock& data, Vec2 anchor) {
    Node& arrow = OnBlock(block, "Arrow", anchor, 0.01f);
    const bool vertical = *data.axis == LevelAxis::Vertical;
    // Turned about its own upright, after it is stood up: a turn about the block's y would stand it on its edge.
    arrow.SetLocalRotation(Math::FromEuler({-90, 0, 0}) * Math::FromEuler({0, vertical ? 90.f : 0.f, 0}));
    Draw(arrow, AxisArrowMesh(0.78f), BoardMaterials::White()).castShadows = false;
    arrow.Add<ArrowMaterialPropertyBlock>();
}

/// A side of the board as the hopping blocker numbers them.
int BorderSide(Direction side) {
    switch (side) {
        case Direction::Left: return 0;
        case Direction::Right: return 1;
        case Direction::Up: return 2;
        case Direction::Down: return 3;
    }
    return 2;
}

/// A raised slab in its colour standing on a one-colour tile, its mark on top, with the solid box that bars blocks:
/// as tall as a block's own, so that a dragged block meets it wherever it rides, and a little inside the tile, so
/// that blocks in the next lane slide past.
void AddOneColourSlab(Node& tile, GameEnum::GameFaction colour) {
    Node& slab = tile.AddChild("Overlay");
    slab.SetLocalPosition({0, kTileTop, 0});
    MeshBuilder body;
    // A darker foot under a bright top, so that it reads as a raised tile rather than as a block.
    const float side = kTileSize - 2 * kSlabInset;
    body.AddRoundedBox({0, kSlabFoot * 0.5f, 0}, {side, kSlabFoot, side}, 0.16f, 2, Vec4(0.62f, 0.62f, 0.66f, 1));
    body.AddRoundedBox({0, kSlabFoot + (kSlabHeight - kSlabFoot) * 0.5f, 0},
                       {side - 0.12f, kSlabHeight - kSlabFoot, side - 0.12f}, 0.2f, 3);
    Draw(slab, body.Build("OneColourSlab"), BoardMaterials::Gate(colour));
    Node& mark = slab.AddChild("Mark");
    mark.SetLocalPosition({0, kSlabHeight + 0.004f, 0});
    mark.SetLocalEuler({90, 0, 0});
    mark.SetLocalScale(Vec3(side * kSlabMarkShare));
    MeshBuilder plate;
    // Facing up once turned flat (its -z), its picture's first row toward the top of the screen.
    const Vec3 up(0, 0, -1);
    const uint32_t a = plate.Vertex({-0.5f, 0.5f, 0}, up, {0, 0});
    const uint32_t b = plate.Vertex({0.5f, 0.5f, 0}, up, {1, 0});
    const uint32_t c = plate.Vertex({0.5f, -0.5f, 0}, up, {1, 1});
    const uint32_t d = plate.Vertex({-0.5f, -0.5f, 0}, up, {0, 1});
    plate.Quad(a, b, c, d);
    Draw(mark, plate.Build("OneColourMark"), BoardMaterials::GateMark(colour)).castShadows = false;
    auto& box = slab.Add<BoxCollider>();
    box.center = {0, kBlockHeight - kTileTop, 0};
    box.size = {side, kSlabBoxHeight, side};
}

/// Glue: glossier and lighter than the block it sits on, so that it stands out on it.
std::shared_ptr<Material> GlueMaterial(GameEnum::GameFaction colour) {
    static std::map<int, std::shared_ptr<Material>> cache;
    auto& material = cache[int(colour)];
    if (!material) {
        const Vec3 base(FactionUtility::GetColorForFaction(colour));
        material = Material::Create("Lit", Vec4(glm::mix(base, Vec3(1), kGlueLighten), 1));
        material->name = "Glue";
        material->SetFloat("_Glossiness", 0.95f);
        material->SetFloat("_Specular", 1.3f);
        material->SetFloat("_Sheen", 0.4f);
        material->SetFloat("_Rim", 0.5f);
        material->SetColor("_RimColor", Vec4(1));
    }
    return material;
}

std::shared_ptr<Mesh> GlueMesh() {
    static std::shared_ptr<Mesh> mesh = [] {
        // Half a dab lying across a seam, from the seam (x = 0) into its block (+x): a flat pool, rounded at its end,
        // that swells over the seam, with two drops run out beside it.
        MeshBuilder glue;
        const float t = kGlueThickness;
        glue.AddRoundedBox({kGlueReach * 0.5f, t * 0.5f, 0}, {kGlueReach, t, kGlueWidth}, t * 0.49f, 3);
        glue.AddRoundedBox({0.06f, t * 0.7f, 0}, {0.2f, t * 1.4f, kGlueWidth * 0.8f}, t * 0.69f, 3);
        glue.AddSphere({kGlueReach * 0.8f, t * 0.35f, kGlueWidth * 0.5f}, t * 0.9f, 6, 10);
        glue.AddSphere({kGlueReach * 0.45f, t * 0.35f, -kGlueWidth * 0.52f}, t * 0.7f, 6, 10);
        return glue.Build("Glue");
    }();
    return mesh;
}

}  // namespace

namespace LevelElements {

void DressBlock(Node& block, const LevelBlock& data) {
    const Vec2 anchor = Anchor(data.cells);
    if (data.axis) AddArrow(block, data, anchor);
    // The inner block keeps to the same axis once it is let out, and shows it.
    if (Node* inner = block.Find("Inner"); inner && data.axis) AddArrow(*inner, data, anchor);
    if (!data.ropes.empty()) AddRopes(block, data);
    if (data.wooden > 0) AddPlanks(block, data, anchor);
    if (data.locked > 0) AddLock(block, data, anchor);
    AddCarried(block, data, anchor);
    if (data.frozen > 0) AddIce(block, data, anchor);
}

void DressGate(Node& gate, const LevelGate& data) {
    const float length = kTileSize * float(data.span) - 2 * kGateEndGap;
    const Vec3 out(0, 0, -kGateOffset);
    if (data.star) {
        Node& stars = gate.AddChild("Stars");
        stars.SetLocalPosition(out + Vec3(0, kFrameTop + kGateHeight * 0.6f, 0));
        stars.Add<GateStars>();
        for (float x : {-0.55f, 0.55f}) {
            Node& star = stars.AddChild("Star");
            star.SetLocalPosition({x, 0, 0});
            Draw(star, StarMesh(0.32f), BoardMaterials::Gold());
        }
    }
    if (data.ice > 0) {
        Node& ice = gate.AddChild("Ice");
        ice.SetLocalPosition(out);
        MeshBuilder cover;
        cover.AddRoundedBox({0, kFrameTop + 0.16f, 0}, {length + 0.1f, 0.5f, kGateWidth + 0.16f}, 0.14f, 2);
        Draw(ice, cover.Build("IceCover"), BoardMaterials::Ice()).castShadows = false;
        // The count is part of the cover: it goes when the ice breaks.
        Node& count = ice.AddChild("IceCount");
        count.SetLocalPosition({0, kFrameTop + 0.5f, 0});
        count.SetLocalEuler({90, -LevelGeometry::GateYaw(data.side), 0});
        auto& text = count.Add<WorldText>();
        text.fontSize = 0.55f;
        text.color = kIceInk;
        text.outlineColor = Vec4(1);
        text.outlineWidth = 0.09f;
        text.SetText(std::to_string(data.ice));
    }
    if (data.shutter != LevelShutter::None) {
        Node& shutter = gate.AddChild("Shutter");
        shutter.SetLocalPosition(out + Vec3(0, kFrameTop, 0.12f));
        shutter.Add<MeshFilter>(ShutterMesh(length));
        auto& renderer = shutter.Add<BlendShapeRenderer>();
        renderer.materials.push_back(BoardMaterials::Steel());
        renderer.SetBlendShapeWeight(0, data.shutter == LevelShutter::Closed ? kGateShutterShut : kGateShutterOpen);
    }
}

void DressTiles(Node& tiles, const LevelFile& level) {
    const auto tileAt = [&](LevelCell cell) { return tiles.Find(fmt::format("Tile {},{}", cell.column, cell.row)); };
    for (const auto& obstacle : level.obstacles) {
        Node* tile = tileAt(obstacle.cell);
        if (!tile) continue;
        Node& node = tile->AddChild("Obstacle");
        node.SetLocalPosition({0, kTileTop, 0});
        node.SetLocalScale(Vec3(kTileSize));
        node.Add<MeshFilter>(ObstacleMesh());
        auto& renderer = node.Add<BlendShapeRenderer>();
        renderer.materials.push_back(BoardMaterials::White());
        auto& box = node.Add<BoxCollider>();
        box.center = {0, 0.35f, 0};
        box.size = {0.8f, 0.7f, 0.8f};
        node.Add<ObstacleTileMaterialPropertyBlock>().SetFaction(obstacle.colour);
    }
    for (const auto& coloured : level.oneColourTiles)
        if (Node* tile = tileAt(coloured.cell)) AddOneColourSlab(*tile, coloured.colour);
}

Node& AddGlue(Node& parent, Vec3 seam, Vec3 into, GameEnum::GameFaction colour) {
    Node& glue = parent.AddChild("Glue");
    glue.SetLocalPosition(seam);
    glue.SetLocalRotation(Math::FromEuler({0, glm::degrees(std::atan2(-into.z, into.x)), 0}));
    Draw(glue, GlueMesh(), GlueMaterial(colour)).castShadows = false;
    glue.Add<StickyObj>().faction = colour;
    return glue;
}

void AddBoardElements(Node& root, const LevelFile& level, const LevelGeometry& geometry) {
    if (!level.barriers.empty()) {
        Node& barriers = root.AddChild("Barriers");
        for (int i = 0; i < int(level.barriers.size()); ++i) {
            const LevelBarrier& data = level.barriers[size_t(i)];
            LevelGate edge;
            edge.side = data.side, edge.cell = data.cell, edge.span = data.span;
            Node& barrier = barriers.AddChild(fmt::format("Barrier {}", i));
            barrier.SetLocalPosition(geometry.GatePosition(edge));
            barrier.SetLocalEuler({0, LevelGeometry::GateYaw(data.side), 0});
            const float length = kTileSize * float(data.span) - 2 * kGateEndGap;
            Node& post = barrier.AddChild("Post");
            post.SetLocalPosition({0, kFrameTop - 0.1f, -kGateOffset * 0.4f});
            Draw(post, BarrierMesh(length), BoardMaterials::Barrier());
            auto& box = barrier.Add<BoxCollider>();
            box.center = {0, 1.5f, -0.5f};
            box.size = {kTileSize * float(data.span), 3, 1};
        }
    }
    if (level.jumper) {
        const LevelGate& start = level.gates[size_t(*level.jumper)];
        Node& jumper = root.AddChild("Jumper");
        jumper.SetLocalPosition(geometry.GatePosition(start) + Vec3(0, kFrameTop + 0.25f, 0));
        // The blocker lies flat with its y out of the board, as its hops turn it; its bar, modelled upright with -z
        // out of the board as a gate's, is turned into that frame.
        const Quat flat = Math::FromEuler(JumpingBarricade::GetAngleAtDirection(BorderSide(start.side)));
        jumper.SetLocalRotation(flat);
        const Quat upright = glm::inverse(flat) * Math::FromEuler({0, LevelGeometry::GateYaw(start.side), 0});
        Node& body = jumper.AddChild("Body");
        body.SetLocalRotation(upright);
        body.SetLocalPosition(upright * Vec3(0, 0, -kGateOffset));
        Draw(body, BarrierMesh(kTileSize * float(start.span) - 0.3f), BoardMaterials::Steel());
        auto& box = jumper.Add<BoxCollider>();
        box.center = {0, 0.5f, 0};
        box.size = {kTileSize * float(start.span), 1, 3};
    }
}

}  // namespace LevelElements

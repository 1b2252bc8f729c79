/*
 * Builds the geometry and materials of the screw puzzle: screws, boxes with lids, ports, and the
 * parts of a level's model with their collision shapes. The helpers at the top lay out round
 * shapes about the y axis, and Frame turns that axis to where the shape should point. Meshes of
 * fixed shape are built on first use and then shared by all callers, while PartMesh and
 * PartCollision build anew from the plan they are given. Materials come from a cache under integer
 * keys. Where a mesh needs two materials, BeginSubMesh separates the triangles.
 */
#include "Content/ScrewPuzzle/ScrewLook.h"

#include <cmath>
#include <map>
#include <numbers>

#include "Content/Board/BoardMaterials.h"
#include "Content/Board/MaterialCache.h"
#include "Platform/Physics/MeshCollider.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshBuilder.h"
#include "Scripts/Utility/FactionUtility.h"
#include "Theme/Palette.h"

namespace ScrewLook {
namespace {

using GameEnum::GameFaction;
constexpr float kPi = std::numbers::pi_v<float>;
// Takes Turquoise as the last faction. A value added after it would be left out of ScrewHeads and
// get red from ColourOf.
constexpr int kFactionCount = int(GameFaction::Turquoise) + 1;

// The screw, along +z from its tip.
constexpr float kTipLength = 0.14f;
constexpr float kShaftRadius = 0.12f;
constexpr float kRidgeRadius = 0.036f;
constexpr float kRidgeTurns = 3;
constexpr float kRimTop = 1.05f;
constexpr Vec4 kSlotShade{0.32f, 0.34f, 0.4f, 1};
// The box's sockets and the port's hole.
constexpr float kSocketRadius = 0.4f;
constexpr Vec3 kPortSize{0.62f, 0.62f, 0.24f};
constexpr float kPortHoleRadius = 0.2f;
// Divided by the port's scale, so that on a node scaled by kPortScale the hole ends up
// kHeadAboveSlot above the node.
constexpr float kPortHoleY = kHeadAboveSlot / kPortScale;
// A hole under a screw of a part: a little wider than the head, a shade of the part's colour.
constexpr float kHoleRadius = 0.4f;
constexpr float kHoleShade = 0.42f;

// A transform that carries y onto `axis`, which must not be zero. The helper only has to be far
// from parallel to the axis, or the cross product would vanish; hence the switch to x near the
// vertical. For an axis of +z the helper is y and the side vector comes out as +x.
Mat4 Frame(Vec3 origin, Vec3 axis) {
    axis = glm::normalize(axis);
    const Vec3 helper = std::abs(axis.y) < 0.95f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    return MeshBuilder::Frame(origin, glm::normalize(glm::cross(helper, axis)), axis);
}

/// A solid of revolution about the frame's y: the profile's (radius, height) points from bottom to top.
void Lathe(MeshBuilder& mesh, const std::vector<Vec2>& profile, int sides, Vec4 color) {
    // The builder may already hold other shapes, so indices count from the vertices present now.
    const uint32_t first = uint32_t(mesh.VertexCount());
    const int rows = int(profile.size());
    for (int i = 0; i < rows; ++i) {
        // The profile's own slope gives the normal's lean.
        const Vec2 before = profile[size_t(std::max(i - 1, 0))], after = profile[size_t(std::min(i + 1, rows - 1))];
        // The tiny y keeps the vector from being zero, which can't be normalised, when
        // neighbouring points coincide.
        const Vec2 along = glm::normalize(after - before + Vec2(0, 1e-6f));
        // The slope turned a quarter to the right. It points outward only because profiles run
        // from bottom to top: a vertical wall (0, 1) gives (1, 0), straight out, and a floor
        // running outward (1, 0) gives (0, -1), down.
        const Vec2 out{along.y, -along.x};
        // Runs one past the last side: the closing column repeats the first position with a
        // texture coordinate of 1 instead of 0. A row therefore has sides + 1 vertices, 19 for 18
        // sides, which is the stride below.
        for (int j = 0; j <= sides; ++j) {
            const float a = 2 * kPi * float(j) / float(sides);
            const Vec3 radial{std::cos(a), 0, std::sin(a)};
            const Vec3 p = radial * profile[size_t(i)].x + Vec3(0, profile[size_t(i)].y, 0);
            mesh.Vertex(p, glm::normalize(radial * out.x + Vec3(0, out.y, 0)), Vec2(float(j) / float(sides), 0), color);
        }
    }
    const uint32_t stride = uint32_t(sides + 1);
    for (int i = 0; i + 1 < rows; ++i)
        for (int j = 0; j < sides; ++j) {
            const uint32_t a = first + uint32_t(i) * stride + uint32_t(j);
            mesh.Quad(a, a + stride, a + stride + 1, a + 1);
        }
}

/// A tube swept round the frame's y along a helix from `from` to `to`.
void Helix(MeshBuilder& mesh, float radius, float tube, float from, float to, float turns, Vec4 color) {
    // Ten steps a turn, so three turns make 30 steps of 36 degrees. The tube has a three-sided
    // section, enough for a ridge this thin. `turns` has to be at least 0.1, or there would be no
    // step to divide by.
    const int steps = int(turns * 10), sides = 3;
    const uint32_t first = uint32_t(mesh.VertexCount());
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        const float a = 2 * kPi * turns * t;
        const Vec3 out{std::cos(a), 0, std::sin(a)};
        // Angle and height advance together with t: halfway through three turns the centre has
        // gone round one and a half times and stands midway between `from` and `to`.
        const Vec3 centre = out * radius + Vec3(0, from + (to - from) * t, 0);
        for (int j = 0; j <= sides; ++j) {
            const float b = 2 * kPi * float(j) / float(sides);
            const Vec3 normal = out * std::cos(b) + Vec3(0, std::sin(b), 0);
            mesh.Vertex(centre + normal * tube, normal, Vec2(0), color);
        }
    }
    const uint32_t stride = sides + 1;
    for (int i = 0; i < steps; ++i)
        for (int j = 0; j < sides; ++j) {
            const uint32_t a = first + uint32_t(i) * stride + uint32_t(j);
            // The corners go round the other way than in Lathe, because rows here follow the sweep
            // and columns go round the tube, while Lathe's rows climb and its columns go round.
            // Both orders leave the faces looking outward.
            mesh.Quad(a, a + 1, a + stride + 1, a + stride);
        }
}

/// A torus round the frame's y.
void Torus(MeshBuilder& mesh, float radius, float tube, int around, int sides, Vec4 color) {
    // `radius` reaches to the middle of the tube: with 0.5 and a tube of 0.2 the ring is 0.7 wide
    // from its centre to its outer edge, and its opening has a radius of 0.3.
    const uint32_t first = uint32_t(mesh.VertexCount());
    for (int i = 0; i <= around; ++i) {
        const float a = 2 * kPi * float(i) / float(around);
        const Vec3 out{std::cos(a), 0, std::sin(a)};
        for (int j = 0; j <= sides; ++j) {
            const float b = 2 * kPi * float(j) / float(sides);
            const Vec3 normal = out * std::cos(b) + Vec3(0, std::sin(b), 0);
            mesh.Vertex(out * radius + normal * tube, normal, Vec2(float(i) / float(around), float(j) / float(sides)),
                        color);
        }
    }
    const uint32_t stride = uint32_t(sides + 1);
    for (int i = 0; i < around; ++i)
        for (int j = 0; j < sides; ++j) {
            const uint32_t a = first + uint32_t(i) * stride + uint32_t(j);
            mesh.Quad(a, a + 1, a + stride + 1, a + stride);
        }
}

/// A triangular prism, its ridge along z at the top: a roof.
void Wedge(MeshBuilder& mesh, Vec3 size, Vec4 color) {
    const Vec3 h = size * 0.5f;
    const Vec3 left{-h.x, -h.y, 0}, right{h.x, -h.y, 0}, top{0, h.y, 0};
    const Vec3 back{0, 0, h.z};
    mesh.AddQuad(left + back, right - left, Vec3(0, 0, -size.z), color);  // the floor, facing down
    // Floor and slopes go round the outline left, right, top and back to left, with the same edge
    // along z, so the three faces all look outward.
    const auto slope = [&](Vec3 a, Vec3 b) { mesh.AddQuad(a + back, b - a, Vec3(0, 0, -size.z), color); };
    slope(right, top);
    slope(top, left);
    // The ends get vertices of their own, since a shared corner could carry only one normal and
    // the edges would look rounded.
    for (float z : {-h.z, h.z}) {
        const Vec3 n{0, 0, z < 0 ? -1.f : 1.f};
        const uint32_t a = mesh.Vertex(left + Vec3(0, 0, z), n, Vec2(0), color);
        const uint32_t b = mesh.Vertex(right + Vec3(0, 0, z), n, Vec2(1, 0), color);
        const uint32_t c = mesh.Vertex(top + Vec3(0, 0, z), n, Vec2(0.5f, 1), color);
        // Seen from the other side the same corners run the opposite way, so the end at -z swaps
        // two of them to face outward.
        if (z < 0)
            mesh.Triangle(a, c, b);
        else
            mesh.Triangle(a, b, c);
    }
}

/// The three bars of an arch: two legs and the top between them.
std::vector<std::pair<Vec3, Vec3>> ArchBars(const LevelPart& part) {
    const Vec3 s = part.size;
    // Capped at half the smaller side, where the legs just meet; a thicker bar would make them
    // overlap.
    const float t = std::min(part.thickness, std::min(s.x, s.y) * 0.5f);
    const float legHeight = s.y - t;
    // Centres and sizes about the middle of the arch. For a size of (2, 2, 1) and a thickness of
    // 0.2 the legs are 1.8 high at x = -0.9 and 0.9, from y = -1 to 0.8, and the top fills 0.8 to
    // 1 across the whole width.
    return {{{-(s.x - t) / 2, -t / 2, 0}, {t, legHeight, s.z}},
            {{(s.x - t) / 2, -t / 2, 0}, {t, legHeight, s.z}},
            {{0, (s.y - t) / 2, 0}, {s.x, t, s.z}}};
}

// Collision shapes ---------------------------------------------------------------------------------------------------

void AddBoxTriangles(CollisionMesh& mesh, Vec3 centre, Vec3 size) {
    // Lets several boxes share one mesh, as the bars of an arch do: the second box's corners start
    // at 8.
    const uint32_t first = uint32_t(mesh.vertices.size());
    // The bits of i choose the side on x, y and z in turn. Corner 5 is binary 101: high x, low y,
    // high z. The index table below depends on this numbering.
    for (int i = 0; i < 8; ++i)
        mesh.vertices.push_back(centre + (Vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1) - Vec3(0.5f)) * size);
    for (uint32_t index : {0u, 1u, 3u, 0u, 3u, 2u, 4u, 6u, 7u, 4u, 7u, 5u, 0u, 4u, 5u, 0u, 5u, 1u,
                           2u, 3u, 7u, 2u, 7u, 6u, 0u, 2u, 6u, 0u, 6u, 4u, 1u, 5u, 7u, 1u, 7u, 3u})
        mesh.indices.push_back(first + index);
}

/// The triangles of a rendered mesh, for shapes whose collider follows their surface closely.
std::shared_ptr<CollisionMesh> FromBuilder(const MeshBuilder& builder) {
    auto built = builder.Build("Collision");
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = built->Positions();
    mesh->indices = built->Indices();
    return mesh;
}

using MaterialCache::Cached;
using MaterialCache::Lacquer;

// A value outside the known factions is drawn red and never reaches FactionUtility.
Vec4 ColourOf(GameFaction faction) {
    const int value = int(faction);
    if (value < 0 || value >= kFactionCount) return FactionUtility::GetColorForFaction(GameFaction::Red);
    return FactionUtility::GetColorForFaction(faction);
}

}  // namespace

// Screws
// ---------------------------------------------------------------------------------------------------------------

std::shared_ptr<Mesh> ScrewMesh() {
    // Built on the first call and shared from then on, so a change to the returned mesh would show
    // on every screw.
    static std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder builder;
        const Mat4 along = Frame(Vec3(0), {0, 0, 1});
        // The head: a rim, then a dome, with a cross cut in its top.
        builder.transform = along;
        // The profile starts and ends at a radius of 0.001 instead of 0, which closes the solid to
        // the eye while no quad edge shrinks to nothing. The other closed profiles here do the
        // same.
        Lathe(builder,
              {{0.001f, kHeadUnderside},
               {kHeadRadius * 0.96f, kHeadUnderside},
               {kHeadRadius, kHeadUnderside + 0.03f},
               {kHeadRadius, kRimTop - 0.02f},
               {kHeadRadius * 0.93f, kRimTop + 0.03f},
               {kHeadRadius * 0.72f, kRimTop + 0.1f},
               {kHeadRadius * 0.4f, kScrewLength - 0.01f},
               {0.001f, kScrewLength}},
              18, Vec4(1));
        // The shaft, its ridge and the slot go into a second sub-mesh, so the head alone can take
        // the faction's colour.
        builder.BeginSubMesh();
        builder.transform = along;
        // The shaft runs 0.01 into the head, so no gap shows where they meet.
        Lathe(builder,
              {{0.001f, 0},
               {kShaftRadius * 0.6f, kTipLength * 0.5f},
               {kShaftRadius, kTipLength},
               {kShaftRadius, kHeadUnderside + 0.01f}},
              10, Vec4(1));
        // The ridge's centre lies on the shaft's surface, so half of the tube is sunk in it and
        // the rest stands out by 0.036. It ends short of the head.
        Helix(builder, kShaftRadius, kRidgeRadius, kTipLength * 0.6f, kHeadUnderside - 0.06f, kRidgeTurns, Vec4(1));
        // The cross of the slot, standing just proud of the dome.
        builder.transform = Mat4(1);
        const float slotZ = kScrewLength - 0.035f;
        // These bars are placed in the screw's own space, where z already runs along it; with the
        // turned frame still set they would end up off the head.
        builder.AddBox({0, 0, slotZ}, {kHeadRadius * 1.25f, 0.075f, 0.06f}, kSlotShade);
        builder.AddBox({0, 0, slotZ}, {0.075f, kHeadRadius * 1.25f, 0.06f}, kSlotShade);
        return builder.Build("Screw");
    }();
    return mesh;
}

std::shared_ptr<Material> ScrewHead(GameFaction faction) {
    // Cache keys are kept apart by range: heads from 0, box bodies from 100, lids from 200, and
    // materials without a faction below 0. A new material needs a key that none of these uses, or
    // it would share another's entry.
    return Cached(int(faction), [faction] {
        auto material = Material::Create("Lit", ColourOf(faction));
        material->name = "ScrewHead";
        Lacquer(*material, 0.92f, 1.3f, 0.35f, 0.4f);
        material->SetColor("_RimColor", Vec4(1));
        return material;
    });
}

std::vector<std::shared_ptr<Material>> ScrewHeads() {
    std::vector<std::shared_ptr<Material>> heads;
    // In the order of the enum, so the head for a faction is found at int(faction).
    for (int i = 0; i < kFactionCount; ++i) heads.push_back(ScrewHead(GameFaction(i)));
    return heads;
}

std::shared_ptr<Material> Steel() { return BoardMaterials::Steel(); }

// Boxes -----------------------------------------------------------------------------------------------------------

std::shared_ptr<Mesh> BoxMesh() {
    static std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder builder;
        // The body and the lighter band share the first sub-mesh and so one material; the band
        // differs by its vertex colour alone. It is 4% deeper than the box, so that it stands out
        // of the front instead of lying in the same plane.
        builder.AddRoundedBox(Vec3(0), kBoxSize, 0.32f, 4);
        // A lighter band along the top, where the lid's edge will meet the box.
        builder.AddRoundedBox({0, kBoxSize.y / 2 - 0.18f, 0}, {kBoxSize.x * 0.94f, 0.22f, kBoxSize.z * 1.04f}, 0.1f, 2,
                              Vec4(1.18f, 1.18f, 1.18f, 1));
        // The sockets get a sub-mesh of their own, as they are dark whatever the box's colour is.
        builder.BeginSubMesh();
        for (int i = -1; i <= 1; ++i) {
            // Three sockets at -kSocketSpacing, 0 and kSocketSpacing, facing out of the front at
            // -z. They are shallow discs and not holes: they start 0.02 inside the box and rise
            // 0.018 above it, which keeps the two surfaces from flickering through each other.
            builder.transform = Frame({float(i) * kSocketSpacing, kSocketY, -kBoxSize.z / 2}, {0, 0, -1});
            Lathe(builder,
                  {{kSocketRadius, -0.02f}, {kSocketRadius, 0.012f}, {kSocketRadius * 0.7f, 0.018f}, {0.001f, 0.018f}},
                  24, Vec4(1));
        }
        return builder.Build("ScrewBox");
    }();
    return mesh;
}

std::shared_ptr<Mesh> LidMesh() {
    static std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder builder;
        // Centred 0.4 below its node, so that a lid standing at its closed height covers the box's front; it stands
        // out in front of the settled screws' heads, which it closes over.
        const Vec3 centre{0, -0.4f, -kBoxSize.z / 2 - 1.32f};
        builder.AddRoundedBox(centre, {kBoxSize.x * 1.04f, kBoxSize.y * 1.04f, 0.24f}, 0.2f, 4);
        // A darker plate on the lid's front. The lid reaches 0.12 forward of its centre and the
        // plate 0.2, so it stands out by 0.08 while its back is sunk in the lid.
        builder.AddRoundedBox(centre + Vec3(0, 0.25f, -0.14f), {kBoxSize.x * 0.45f, 0.28f, 0.12f}, 0.1f, 2,
                              Vec4(0.8f, 0.8f, 0.8f, 1));
        return builder.Build("ScrewBoxLid");
    }();
    return mesh;
}

std::shared_ptr<Material> BoxBody(GameFaction faction) {
    return Cached(100 + int(faction), [faction] {
        auto material = Material::Create("Lit", ColourOf(faction));
        material->name = "ScrewBox";
        Lacquer(*material, 0.75f, 0.8f, 0.22f, 0.3f);
        return material;
    });
}

std::shared_ptr<Material> BoxLid(GameFaction faction) {
    return Cached(200 + int(faction), [faction] {
        const Vec4 colour = ColourOf(faction);
        // Lighter than the box's body, and capped so that bright colours stay in range: a channel
        // of 0.5 becomes 0.62, while 0.9 would come to 1.068 and is held at 1.
        auto material = Material::Create("Lit", Vec4(glm::min(Vec3(colour) * 1.12f + Vec3(0.06f), Vec3(1)), 1));
        material->name = "ScrewBoxLid";
        Lacquer(*material, 0.85f, 1.0f, 0.3f, 0.35f);
        return material;
    });
}

std::shared_ptr<Material> Socket() {
    return Cached(-1, [] {
        auto material = Material::Create("Lit", Theme::Palette::kInk);
        material->name = "ScrewSocket";
        Lacquer(*material, 0.4f, 0.3f, 0.1f, 0.15f);
        return material;
    });
}

// Ports -------------------------------------------------------------------------------------------------------------

std::shared_ptr<Mesh> PortMesh() {
    static std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder builder;
        // The plate stands round its hole, which is where a settled screw's head shows.
        builder.AddRoundedBox({0, kPortHoleY, 0}, kPortSize, 0.16f, 4);
        builder.BeginSubMesh();
        // The hole is a flat disc on the plate's front, made like the box's sockets, in a second
        // sub-mesh so that it can be darker than the plate.
        builder.transform = Frame({0, kPortHoleY, -kPortSize.z / 2}, {0, 0, -1});
        Lathe(
            builder,
            {{kPortHoleRadius, -0.02f}, {kPortHoleRadius, 0.012f}, {kPortHoleRadius * 0.65f, 0.016f}, {0.001f, 0.016f}},
            22, Vec4(1));
        return builder.Build("ScrewPort");
    }();
    return mesh;
}

std::shared_ptr<Mesh> PortTrayMesh() {
    static std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder builder;
        builder.AddRoundedBox(Vec3(0), {6.6f, 0.95f, 0.3f}, 0.42f, 4);
        return builder.Build("ScrewPortTray");
    }();
    return mesh;
}

std::shared_ptr<Material> PortPlate() {
    return Cached(-2, [] {
        auto material = Material::Create("Lit", Theme::Palette::kPanelLight);
        material->name = "ScrewPortPlate";
        Lacquer(*material, 0.7f, 0.7f, 0.2f, 0.3f);
        return material;
    });
}

// Parts -------------------------------------------------------------------------------------------------------------

std::shared_ptr<Mesh> PartMesh(const LevelPart& part) {
    // Made in the part's own space, before its position and rotation. The colour goes into the
    // vertices, which is why parts of different colours can share the one white material from
    // Part.
    MeshBuilder builder;
    const Vec4 colour = part.colour;
    switch (part.shape) {
        case PartShape::Box: builder.AddRoundedBox(Vec3(0), part.size, part.round, 3, colour); break;
        // The rims are bevelled: the caps have 0.94 of the radius, 0.47 for 0.5, and widen to the
        // full radius over 0.05 of height.
        case PartShape::Cylinder:
            Lathe(builder,
                  {{0.001f, -part.height / 2},
                   {part.radius * 0.94f, -part.height / 2},
                   {part.radius, -part.height / 2 + 0.05f},
                   {part.radius, part.height / 2 - 0.05f},
                   {part.radius * 0.94f, part.height / 2},
                   {0.001f, part.height / 2}},
                  28, colour);
            break;
        case PartShape::Sphere: builder.AddSphere(Vec3(0), part.radius, 12, 20, colour); break;
        case PartShape::Cone:
            Lathe(builder, {{0.001f, -part.height / 2}, {part.radius, -part.height / 2}, {0.001f, part.height / 2}}, 32,
                  colour);
            break;
        case PartShape::Wedge: Wedge(builder, part.size, colour); break;
        case PartShape::Ring:
            // Stands the ring up in the part's xy plane, its opening along z. PartCollision uses
            // the same frame; if only one changed, taps and contacts would miss the visible ring.
            builder.transform = Frame(Vec3(0), {0, 0, 1});
            Torus(builder, part.radius, part.thickness, 36, 10, colour);
            builder.transform = Mat4(1);
            break;
        case PartShape::Arch:
            for (const auto& [centre, size] : ArchBars(part))
                builder.AddRoundedBox(centre, size, part.round, 3, colour);
            break;
    }
    // A hole round each screw, where the screw goes in: it stays once the screw has come out.
    const Quat toLocal = glm::inverse(Math::FromEuler(part.rotation));
    // Only the colour is darkened, so a channel of 1 becomes 0.42; alpha stays 1.
    const Vec4 hole{colour.r * kHoleShade, colour.g * kHoleShade, colour.b * kHoleShade, 1};
    for (const LevelScrew& screw : part.screws) {
        // Brings the screw from the model's space into the part's. For a part at (1, 0, 0) turned
        // 90 degrees about z, a screw at (1, 1, 0) is offset by (0, 1, 0) and lands at (1, 0, 0).
        // The builder converts in the same way but starts from the thread's tip; the hole belongs
        // at the surface, so no depth is taken off here.
        const Vec3 at = toLocal * (screw.at - part.position);
        const Vec3 facing = toLocal * glm::normalize(screw.facing);
        builder.transform = Frame(at, facing);
        // Starts below the surface and ends 0.02 above it, so the dark disc shows on the part
        // without cutting into its mesh.
        Lathe(builder, {{kHoleRadius, -0.03f}, {kHoleRadius, 0.012f}, {kHoleRadius * 0.55f, 0.02f}, {0.001f, 0.02f}},
              16, hole);
    }
    return builder.Build(part.name.empty() ? "Part" : part.name);
}

// Takes the same measures as PartMesh but fewer sides, such as 20 instead of 28 for a cylinder,
// and leaves out the screw holes. A new shape needs a case in both.
std::shared_ptr<CollisionMesh> PartCollision(const LevelPart& part) {
    auto mesh = std::make_shared<CollisionMesh>();
    switch (part.shape) {
        // A box collides with sharp corners; its rounding is only for show.
        case PartShape::Box: AddBoxTriangles(*mesh, Vec3(0), part.size); return mesh;
        case PartShape::Wedge: {
            MeshBuilder builder;
            Wedge(builder, part.size, Vec4(1));
            return FromBuilder(builder);
        }
        case PartShape::Cylinder: {
            MeshBuilder builder;
            builder.AddCylinder(Vec3(0), part.radius, part.height, 20);
            return FromBuilder(builder);
        }
        case PartShape::Sphere: {
            MeshBuilder builder;
            builder.AddSphere(Vec3(0), part.radius, 8, 12);
            return FromBuilder(builder);
        }
        case PartShape::Cone: {
            MeshBuilder builder;
            Lathe(builder, {{0.001f, -part.height / 2}, {part.radius, -part.height / 2}, {0.001f, part.height / 2}}, 20,
                  Vec4(1));
            return FromBuilder(builder);
        }
        case PartShape::Ring: {
            MeshBuilder builder;
            builder.transform = Frame(Vec3(0), {0, 0, 1});
            Torus(builder, part.radius, part.thickness, 24, 8, Vec4(1));
            return FromBuilder(builder);
        }
        case PartShape::Arch:
            // One box per bar leaves the gateway open. That holds only while the collider is not
            // convex, which BuildPart takes from IsConcave.
            for (const auto& [centre, size] : ArchBars(part)) AddBoxTriangles(*mesh, centre, size);
            return mesh;
    }
    // Reached only by a value outside the enum, which gets an empty mesh.
    return mesh;
}

std::shared_ptr<Material> Part() {
    // White, so that the vertex colours set by PartMesh come through unchanged.
    return Cached(-3, [] {
        auto material = Material::Create("Lit", Vec4(1));
        material->name = "ModelPart";
        Lacquer(*material, 0.7f, 0.75f, 0.22f, 0.28f);
        return material;
    });
}

}  // namespace ScrewLook

/*
 * Models the board's special elements from simple solids or, for the star and the arrow, from flat
 * outlines raised to a thickness. Each public function goes through Cached, which returns a living
 * mesh for the key or runs the maker. Models that vary in size or form carry that in their key, so
 * a new parameter has to go in there too. Blend shapes are added after Build, because they need
 * the finished mesh's vertices.
 */
#include "Content/Board/ElementMeshes.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "Content/Board/PlanMesh.h"
#include "Platform/Render/Mesh.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The map is static inside a template and each lambda has a type of its own, so each public
// function gets a separate map, and keys need to differ just within one function.
template <class Make>
std::shared_ptr<Mesh> Cached(const std::string& key, Make make) {
    // Weak pointers do not keep a mesh alive: once the last holder lets go it is freed, and the
    // next call makes it again.
    static std::map<std::string, std::weak_ptr<Mesh>> cache;
    // A key not seen before gets an empty entry here, whose lock() yields null, so it falls
    // through to the maker just as an expired one does.
    if (auto found = cache[key].lock()) return found;
    auto mesh = make();
    cache[key] = mesh;
    return mesh;
}

/// A flat shape, extruded from y = 0 to `height`, lying on the board (plan y along z).
void AddFlat(PlanMesh& mesh, const std::vector<Vec2>& outline, float bottom, float height, Vec4 colour) {
    const auto uv = [](Vec2) { return Vec2(0.5f); };
    mesh.AddCap(outline, {}, height, colour, uv);
    mesh.AddWall(outline, bottom, height, 1, colour * Vec4(0.8f, 0.8f, 0.8f, 1), colour, uv);
}

// The turn is applied first and the shift after it, so `at` is given in the board's axes, not the
// plan's. Both callers set this before adding their shape.
void LieFlat(PlanMesh& mesh, Vec3 at = Vec3(0)) {
    mesh.Builder().transform = glm::translate(Mat4(1), at) * glm::mat4_cast(Math::FromEuler({90, 0, 0}));
}

std::vector<Vec2> StarOutline(float size) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Even points are tips at half the size, odd ones notches at 0.42 of that: a size of 1
        // gives radii of 0.5 and 0.21. The angle starts straight up and grows by 36 degrees, which
        // makes the outline counter-clockwise.
        const float r = (i % 2 ? 0.42f : 1.f) * size * 0.5f;
        const float a = kPi * 0.5f + float(i) * kPi / 5;
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

}  // namespace

std::shared_ptr<Mesh> PadlockMesh() {
    return Cached("padlock", [] {
        MeshBuilder lock;
        // Centred at 0.16 and 0.32 high, the body stands on y = 0 with its top at 0.32; the
        // keyhole parts are placed to stand just above that.
        lock.AddRoundedBox({0, 0.16f, 0}, {0.46f, 0.32f, 0.36f}, 0.08f, 3);
        // The keyhole, on the face toward the viewer and on top.
        lock.AddCylinder({0, 0.33f, -0.02f}, 0.045f, 0.02f, 10, Vec4(0.25f, 0.15f, 0.05f, 1));
        lock.AddBox({0, 0.325f, 0.05f}, {0.035f, 0.012f, 0.1f}, Vec4(0.25f, 0.15f, 0.05f, 1));
        return lock.Build("Padlock");
    });
}

std::shared_ptr<Mesh> PadlockShackleMesh() {
    return Cached("padlock shackle", [] {
        MeshBuilder shackle;
        // An arch of short pieces standing up from the body, made from its left leg.
        const float radius = kPadlockShackleRadius, thick = 0.055f;
        // Moves the left leg from x = -radius to 0, so that turning the model about its origin
        // swings the arch on that leg.
        shackle.transform = glm::translate(Mat4(1), Vec3(radius, 0, 0));
        // Both ends are included, giving nine pieces 22.5 degrees apart. They lie about 0.055
        // apart along the arc and are 0.0715 wide, so they overlap without gaps.
        for (int i = 0; i <= 8; ++i) {
            const float a = kPi * float(i) / 8;
            shackle.AddRoundedBox({radius * std::cos(a), 0.36f + radius * std::sin(a), 0.02f}, Vec3(thick * 1.3f),
                                  thick * 0.5f, 2);
        }
        // The legs reach from 0.28 to 0.38: down into the body, whose top is at 0.32, and up past
        // the arch's start at 0.36.
        for (float x : {-radius, radius})
            shackle.AddRoundedBox({x, 0.33f, 0.02f}, {thick * 1.3f, 0.1f, thick * 1.3f}, thick * 0.5f, 2);
        return shackle.Build("PadlockShackle");
    });
}

std::shared_ptr<Mesh> ChainMesh(float length) {
    // to_string writes six decimals, so lengths equal to that precision share one mesh.
    return Cached("chain" + std::to_string(length), [length] {
        MeshBuilder chain;
        // A length of 1 gives int(6.25) = 6 links with a step of about 0.167; stretching the step
        // to fit makes the row fill the length. Short chains still get two.
        const int links = std::max(2, int(length / 0.16f));
        const float step = length / float(links);
        for (int i = 0; i < links; ++i) {
            const float x = -length * 0.5f + step * (float(i) + 0.5f);
            // Links alternate between lying flat and standing on edge. Each is longer than the
            // step, so neighbours overlap and the end links reach slightly past the given length.
            const bool flat = i % 2 == 0;
            chain.AddRoundedBox({x, 0.03f, 0},
                                flat ? Vec3(step * 1.25f, 0.04f, 0.09f) : Vec3(step * 1.2f, 0.08f, 0.04f), 0.02f, 2);
        }
        return chain.Build("Chain");
    });
}

std::shared_ptr<Mesh> KeyMesh() {
    return Cached("key", [] {
        MeshBuilder key;
        key.AddCylinder({-0.12f, 0.03f, 0}, 0.08f, 0.06f, 14);
        // Taller than the ring round it, so this darker disc shows on top and reads as the key's
        // hole.
        key.AddCylinder({-0.12f, 0.035f, 0}, 0.035f, 0.07f, 10, Vec4(0.5f, 0.35f, 0.1f, 1));
        key.AddRoundedBox({0.06f, 0.03f, 0}, {0.22f, 0.05f, 0.05f}, 0.015f, 2);
        key.AddRoundedBox({0.14f, 0.03f, -0.04f}, {0.04f, 0.05f, 0.06f}, 0.01f, 1);
        key.AddRoundedBox({0.08f, 0.03f, -0.035f}, {0.035f, 0.05f, 0.05f}, 0.01f, 1);
        return key.Build("Key");
    });
}

std::shared_ptr<Mesh> StarMesh(float size) {
    return Cached("star" + std::to_string(size), [size] {
        PlanMesh star;
        LieFlat(star);
        AddFlat(star, StarOutline(size), 0, size * 0.12f, Vec4(1));
        return star.Build("Star");
    });
}

std::shared_ptr<Mesh> PlankMesh(float length) {
    return Cached("plank" + std::to_string(length), [length] {
        MeshBuilder plank;
        // The nails sit 0.1 in from the ends: at x = -0.4 and 0.4 for a length of 1.
        plank.AddRoundedBox({0, 0.05f, 0}, {length, 0.1f, 0.26f}, 0.04f, 2);
        // Two nails at each end.
        for (float x : {-length * 0.5f + 0.1f, length * 0.5f - 0.1f})
            plank.AddCylinder({x, 0.1f, 0}, 0.025f, 0.02f, 8, Vec4(0.6f, 0.6f, 0.65f, 1));
        return plank.Build("Plank");
    });
}

std::shared_ptr<Mesh> BombMesh() {
    return Cached("bomb", [] {
        MeshBuilder bomb;
        bomb.AddSphere({0, 0.2f, 0}, 0.2f, 10, 16);
        bomb.AddCylinder({0.08f, 0.39f, 0.02f}, 0.05f, 0.06f, 10, Vec4(0.55f, 0.55f, 0.6f, 1));
        bomb.AddRoundedBox({0.13f, 0.45f, 0.03f}, {0.09f, 0.03f, 0.03f}, 0.01f, 1, Vec4(0.85f, 0.7f, 0.45f, 1));
        // Red and green go above 1, so the spark is brighter than a white vertex.
        bomb.AddSphere({0.18f, 0.46f, 0.03f}, 0.03f, 6, 8, Vec4(3, 1.8f, 0.4f, 1));
        return bomb.Build("Bomb");
    });
}

std::shared_ptr<Mesh> AxisArrowMesh(float length) {
    return Cached("arrow" + std::to_string(length), [length] {
        PlanMesh arrow;
        LieFlat(arrow);
        // The heads keep their size at any length, so the length must exceed 0.44, or the outline
        // would cross itself. At length 1 the shaft runs from -0.28 to 0.28.
        const float h = length * 0.5f, head = 0.22f, wide = 0.2f, shaft = 0.06f;
        // Counter-clockwise: along the underside from the left tip, back along the top.
        const std::vector<Vec2> outline{
            {-h, 0}, {-h + head, -wide}, {-h + head, -shaft}, {h - head, -shaft}, {h - head, -wide},
            {h, 0},  {h - head, wide},   {h - head, shaft},   {-h + head, shaft}, {-h + head, wide}};
        AddFlat(arrow, outline, 0, 0.04f, Vec4(1));
        return arrow.Build("AxisArrow");
    });
}

std::shared_ptr<Mesh> RopeMesh(float length) {
    return Cached("rope" + std::to_string(length), [length] {
        MeshBuilder rope;
        const int pieces = 2;
        const float step = length / float(pieces);
        for (int i = 0; i < pieces; ++i)
            rope.AddRoundedBox({-length * 0.5f + step * (float(i) + 0.5f), 0.05f, 0}, {step * 1.02f, 0.1f, 0.13f},
                               0.05f, 2);
        auto mesh = rope.Build("Rope");
        // Cut: each half pulls back toward its own end and sags.
        std::vector<Vec3> deltas;
        // One delta per vertex, in the order of Positions(). With a length of 1, a vertex at x =
        // 0.1 moves by 0.4 * 0.9 = 0.36 to 0.46, while one at the end stays at its x; all drop by
        // 0.2.
        for (const Vec3& p : mesh->Positions())
            deltas.push_back({(p.x < 0 ? -1.f : 1.f) * (length * 0.5f - std::abs(p.x)) * 0.9f, -0.2f, 0});
        mesh->AddBlendShape("Cut", deltas);
        return mesh;
    });
}

std::shared_ptr<Mesh> ScissorsHalfMesh(bool first) {
    return Cached(first ? "scissors half 1" : "scissors half 2", [first] {
        MeshBuilder half;
        // Lying open, thickness along z: each half turns on the pivot about z to snip.
        const Mat4 frame = glm::mat4_cast(Math::FromEuler({90, 0, 0}) * Math::FromEuler({0, first ? 25.f : -25.f, 0}));
        half.transform = frame;
        half.AddCylinder({-0.12f, 0.02f, 0}, 0.065f, 0.04f, 12);
        // What is added from here on belongs to submesh 1, so the handle has to come before this
        // call and the blade and pin after it.
        half.BeginSubMesh();
        half.AddRoundedBox({0.12f, 0.03f, 0}, {0.3f, 0.04f, 0.06f}, 0.015f, 1);
        if (first) half.AddCylinder({0, 0.05f, 0}, 0.025f, 0.02f, 8);
        return half.Build("ScissorsHalf");
    });
}

std::shared_ptr<Mesh> RopeTagMesh() {
    return Cached("rope tag", [] {
        MeshBuilder tag;
        tag.AddCylinder({0, 0.02f, 0}, 0.2f, 0.04f, 20, Vec4(0.98f, 0.95f, 0.86f, 1));
        // Wider by 0.025 and much thinner, this disc shows as a brown rim round the pale one.
        tag.AddCylinder({0, 0.005f, 0}, 0.225f, 0.01f, 20, Vec4(0.55f, 0.4f, 0.25f, 1));
        return tag.Build("RopeTag");
    });
}

std::shared_ptr<Mesh> ObstacleMesh() {
    return Cached("obstacle", [] {
        MeshBuilder obstacle;
        obstacle.AddRoundedBox({0, 0.35f, 0}, {0.8f, 0.7f, 0.8f}, 0.12f, 2);
        auto mesh = obstacle.Build("Obstacle");
        // Lowered: flat on its tile.
        std::vector<Vec3> deltas;
        // Scales with height: the top at 0.7 comes down to 0.07, while the base at 0 stays on the
        // tile.
        for (const Vec3& p : mesh->Positions()) deltas.push_back({0, -p.y * 0.9f, 0});
        mesh->AddBlendShape("Lower", deltas);
        return mesh;
    });
}

std::shared_ptr<Mesh> ShutterMesh(float length) {
    return Cached("shutter" + std::to_string(length), [length] {
        // Made sunk into the frame (open); the blend shape raises it to bar the gate (closed).
        constexpr float kRise = 0.6f;
        MeshBuilder shutter;
        // Spans -0.6 to 0 as built, so its top is level with y = 0; the full rise brings it to 0
        // to 0.6.
        shutter.AddRoundedBox({0, 0.3f - kRise, 0}, {length, 0.6f, 0.16f}, 0.05f, 2);
        for (float y : {0.15f, 0.3f, 0.45f})
            shutter.AddBox({0, y - kRise, -0.085f}, {length * 0.94f, 0.03f, 0.01f}, Vec4(0.6f, 0.6f, 0.6f, 1));
        auto mesh = shutter.Build("Shutter");
        // The same delta for every vertex, so the shutter slides up without changing form.
        mesh->AddBlendShape("Close", std::vector<Vec3>(mesh->Positions().size(), Vec3(0, kRise, 0)));
        return mesh;
    });
}

std::shared_ptr<Mesh> TilePlateMesh(float height) {
    return Cached("plate" + std::to_string(height), [height] {
        MeshBuilder plate;
        // The rounding may not exceed half the thickness: a height of 0.1 gets 0.05, and from 0.24
        // upwards it stays 0.12.
        plate.AddRoundedBox({0, height * 0.5f, 0}, {0.86f, height, 0.86f}, std::min(0.12f, height * 0.5f), 2);
        return plate.Build("TilePlate");
    });
}

std::shared_ptr<Mesh> BarrierMesh(float length) {
    return Cached("barrier" + std::to_string(length), [length] {
        MeshBuilder barrier;
        barrier.AddRoundedBox({0, 0.3f, 0}, {length, 0.6f, 0.28f}, 0.1f, 2);
        // Warning stripes across its top.
        const int stripes = std::max(2, int(length / 0.3f));
        // Steps by two to leave gaps between the stripes. A length of 1 gives int(3.33) = 3 slots,
        // so slots 0 and 2 are painted, centred at about -0.33 and 0.33.
        for (int i = 0; i < stripes; i += 2) {
            const float x = -length * 0.5f + length * (float(i) + 0.5f) / float(stripes);
            barrier.AddBox({x, 0.605f, 0}, {length / float(stripes) * 0.8f, 0.01f, 0.2f}, Vec4(0.12f, 0.1f, 0.2f, 1));
        }
        return barrier.Build("Barrier");
    });
}

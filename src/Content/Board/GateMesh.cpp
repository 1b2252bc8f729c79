#include "Content/Board/GateMesh.h"

#include <cmath>
#include <map>

#include "Content/Board/BoardLook.h"
#include "Content/Board/PlanMesh.h"
#include "Platform/Render/Mesh.h"

namespace {

using namespace BoardLook;

constexpr float kBarRadius = 0.13f;
constexpr float kArrowWidth = 0.56f;
constexpr float kArrowLength = 0.38f;
constexpr float kArrowThickness = 0.05f;
constexpr float kPlateSize = 0.5f;
constexpr float kPlateUvSpan = 0.56f;  // of the picture, around its middle
constexpr float kMarkInset = 0.45f;    // from each end of the bar to the middle of its mark

/// The height of the bar's top face above the gate's root.
constexpr float kBarTop = kFrameTop + kGateHeight * 0.6f;

template <class Make>
std::shared_ptr<Mesh> Cached(int key, Make make) {
    static std::map<int, std::weak_ptr<Mesh>> cache;
    if (auto found = cache[key].lock()) return found;
    auto mesh = make();
    cache[key] = mesh;
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> GateBarMesh(int span, float yaw) {
    return Cached(span * 1000 + int(yaw), [span, yaw] {
        MeshBuilder bar;
        const float length = kTileSize * float(span) - 2 * kGateEndGap;
        bar.AddRoundedBox({0, kBarTop - kGateHeight * 0.5f, 0}, {length, kGateHeight, kGateWidth}, kBarRadius, 3);
        bar.BeginSubMesh();
        // The plates' pictures keep clear of their own edges, where a gate's glowing rim would be drawn.
        const float h = kPlateSize * 0.5f, y = kBarTop + 0.004f, end = length * 0.5f - kMarkInset;
        const float a = glm::radians(yaw), c = std::cos(a), s = std::sin(a);
        const auto uv = [c, s](float u, float v) {
            const Vec2 d(u - 0.5f, v - 0.5f);
            return Vec2(0.5f + (c * d.x - s * d.y) * kPlateUvSpan, 0.5f + (s * d.x + c * d.y) * kPlateUvSpan);
        };
        const Vec3 up(0, 1, 0);
        for (float x : {-end, end}) {
            // Seen from above, +z is the top of the screen: the picture's first row goes there.
            const uint32_t p0 = bar.Vertex({x - h, y, h}, up, uv(0, 0));
            const uint32_t p1 = bar.Vertex({x + h, y, h}, up, uv(1, 0));
            const uint32_t p2 = bar.Vertex({x + h, y, -h}, up, uv(1, 1));
            const uint32_t p3 = bar.Vertex({x - h, y, -h}, up, uv(0, 1));
            bar.Quad(p0, p1, p2, p3);
        }
        return bar.Build("GateBar");
    });
}

std::shared_ptr<Mesh> GateArrowMesh() {
    return Cached(-1, [] {
        PlanMesh arrow;
        arrow.Builder().transform =
            glm::translate(Mat4(1), Vec3(0, kBarTop, 0)) * glm::mat4_cast(Math::FromEuler({90, 0, 0}));
        // In plan terms the way out (-z) is down the plan.
        const std::vector<Vec2> triangle{{-kArrowWidth * 0.5f, kArrowLength * 0.45f},
                                         {0, -kArrowLength * 0.55f},
                                         {kArrowWidth * 0.5f, kArrowLength * 0.45f}};
        const auto uv = [](Vec2) { return Vec2(0.5f); };
        arrow.AddCap(triangle, {}, kArrowThickness, Vec4(1), uv);
        arrow.AddWall(triangle, -0.02f, kArrowThickness, 1, Vec4(0.85f), Vec4(1), uv);
        return arrow.Build("GateArrow");
    });
}

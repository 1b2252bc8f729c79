#include "Platform/UI/Shine.h"

#include <array>
#include <cmath>
#include <vector>

#include "Platform/UI/Image.h"
#include "Platform/UI/UIMeshBuilder.h"

namespace {

// The band's profile from one edge to the other: a raised cosine sampled at seven points, so the band has no hard
// edge and no sharp crest. Offsets are in half-widths from the centre.
constexpr std::array<float, 7> kProfileOffsets{-1, -2.f / 3, -1.f / 3, 0, 1.f / 3, 2.f / 3, 1};
constexpr std::array<float, 7> kProfileWeights{0, 0.25f, 0.75f, 1, 0.75f, 0.25f, 0};

// A corner of a piece of the band: where it is in the image's space, its texture coordinates there, and how far
// across the band it lies.
struct Corner {
    Vec2 position;
    Vec2 uv;
    float across;
};

Corner Mix(const Corner& a, const Corner& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Math::Lerp(a.across, b.across, t)};
}

// Keeps the part of a convex polygon on one side of a line across the band: `keepAbove` keeps across >= limit.
std::vector<Corner> ClipAt(const std::vector<Corner>& polygon, float limit, bool keepAbove) {
    std::vector<Corner> kept;
    const auto inside = [&](const Corner& c) { return keepAbove ? c.across >= limit : c.across <= limit; };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b)) kept.push_back(Mix(a, b, (limit - a.across) / (b.across - a.across)));
    }
    return kept;
}

// The map from window pixels back to the image's own space; false when the image is squashed flat.
bool WindowToLocal(const Mat4& localToWorld, glm::mat3& out) {
    const glm::mat3 forward(Vec3(localToWorld[0].x, localToWorld[0].y, 0),
                            Vec3(localToWorld[1].x, localToWorld[1].y, 0),
                            Vec3(localToWorld[3].x, localToWorld[3].y, 1));
    if (std::abs(glm::determinant(forward)) < 1e-12f) return false;
    out = glm::inverse(forward);
    return true;
}

}  // namespace

void Shine::Populate(UIMeshBuilder& mesh, size_t first, const Image& image) const {
    const Rect area = image.Area().GetRect();
    const float half = 0.5f * width * area.width;
    glm::mat3 toLocal;
    if (half <= 0 || color.a <= 0 || !WindowToLocal(mesh.Matrix(), toLocal)) return;
    const std::vector<UIVertex> drawn(mesh.Vertices().begin() + std::ptrdiff_t(first), mesh.Vertices().end());
    if (drawn.size() < 3) return;

    // Distance across the band is measured along its normal; the band's lines lean by `tilt` from upright.
    const float lean = glm::radians(tilt);
    const Vec2 normal(std::cos(lean), -std::sin(lean));
    float lowest = INFINITY, highest = -INFINITY;
    for (Vec2 corner :
         {area.Min(), area.Max(), Vec2(area.x, area.y + area.height), Vec2(area.x + area.width, area.y)}) {
        lowest = std::min(lowest, glm::dot(corner, normal));
        highest = std::max(highest, glm::dot(corner, normal));
    }
    const float centre = Math::Lerp(lowest - half, highest + half, location);
    const Vec4 crest = Vec4(Vec3(color), color.a * image.color.a);

    // A textured picture would tint the band with itself; the band then goes on in plain colour.
    if (image.sprite.texture && !image.sprite.region) mesh.SetTexture(nullptr);
    for (size_t t = 0; t + 2 < drawn.size(); t += 3) {
        std::vector<Corner> triangle;
        for (size_t k = 0; k < 3; ++k) {
            const Vec2 local = Vec2(toLocal * Vec3(drawn[t + k].position, 1));
            triangle.push_back({local, drawn[t + k].uv, (glm::dot(local, normal) - centre) / half});
        }
        for (size_t s = 0; s + 1 < kProfileOffsets.size(); ++s) {
            const float from = kProfileOffsets[s], to = kProfileOffsets[s + 1];
            const std::vector<Corner> piece = ClipAt(ClipAt(triangle, from, true), to, false);
            if (piece.size() < 3) continue;
            const auto colourAt = [&](const Corner& c) {
                const float weight =
                    Math::Lerp(kProfileWeights[s], kProfileWeights[s + 1], (c.across - from) / (to - from));
                return Vec4(Vec3(crest), crest.a * weight);
            };
            for (size_t k = 1; k + 1 < piece.size(); ++k)
                mesh.AddTriangle({piece[0].position, piece[k].position, piece[k + 1].position},
                                 {piece[0].uv, piece[k].uv, piece[k + 1].uv},
                                 {colourAt(piece[0]), colourAt(piece[k]), colourAt(piece[k + 1])});
        }
    }
}

/*
 * Paints a greyscale picture of a raised shape for each kind of mark. MarkTexture calls PaintMark
 * only when its cache holds no live texture for the shape; PaintMark asks MarkDistance several
 * times per pixel, which passes the harder shapes on to the helpers above it. A distance is
 * negative inside the outline and positive outside, and both the smooth edge and the lighting are
 * worked out from it.
 */
#include "Content/Board/FactionMarks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "Platform/Render/Texture.h"

namespace {

using GameEnum::GameFaction;

constexpr int kTextureSize = 128;
// The shapes fill the -1..1 square; on a face they take a little over a third of it.
constexpr float kMarkScale = 1.4f;
constexpr float kMarkLevel = 0.6f;
constexpr float kRimWidth = 0.08f;  // in the -1..1 square of the face
constexpr float kRimLight = 0.34f;
constexpr float kShadowReach = 0.05f;
constexpr float kShadowDepth = 0.16f;
// The board's light comes from the upper left of the screen.
const Vec2 kToLight = glm::normalize(Vec2(-0.55f, -0.85f));

float Box(Vec2 p, Vec2 half) {
    const Vec2 d = glm::abs(p) - half;
    // Outside, the first term is the distance to the nearest side or corner and the second is
    // zero; inside, the first is zero and the second is minus the depth.
    return glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.f);
}

float Triangle(Vec2 p, float r) {
    // Apex up on screen: flip to y up and centre the triangle on its centroid.
    p = Vec2(p.x, -p.y + r * 0.15f);
    const float k = std::sqrt(3.f);
    p.x = std::abs(p.x) - r;
    p.y = p.y + r / k;
    if (p.x + k * p.y > 0) p = Vec2(p.x - k * p.y, -k * p.x - p.y) * 0.5f;
    p.x -= std::clamp(p.x, -2 * r, 0.f);
    return -glm::length(p) * (p.y < 0 ? -1.f : 1.f);
}

float Hexagon(Vec2 p, float r) {
    const Vec3 k(-0.866025f, 0.5f, 0.577350f);
    p = glm::abs(Vec2(p.y, p.x));  // points up and down
    p -= 2 * std::min(glm::dot(Vec2(k.x, k.y), p), 0.f) * Vec2(k.x, k.y);
    p -= Vec2(std::clamp(p.x, -k.z * r, k.z * r), r);
    return glm::length(p) * (p.y < 0 ? -1.f : 1.f);
}

float Star(Vec2 p, float r, float sharpness) {
    const Vec2 k1(0.809017f, -0.587785f), k2(-k1.x, k1.y);
    p = Vec2(std::abs(p.x), -p.y);  // a point up on screen
    p -= 2 * std::max(glm::dot(k1, p), 0.f) * k1;
    p -= 2 * std::max(glm::dot(k2, p), 0.f) * k2;
    p.x = std::abs(p.x);
    p.y -= r;
    // The folds leave half of one point with its tip at the origin. `ba * r` leads from there to
    // the notch, which lies r * sharpness from the centre: 0.68 * 0.42 = 0.29.
    const Vec2 ba = sharpness * Vec2(-k1.y, k1.x) - Vec2(0, 1);
    const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.f, r);
    return glm::length(p - ba * h) * (p.y * ba.x - p.x * ba.y < 0 ? -1.f : 1.f);
}

float Plus(Vec2 p, float arm, float thick) { return std::min(Box(p, {arm, thick}), Box(p, {thick, arm})); }

float Drop(Vec2 p) {
    // A round belly below and a point above: the radius shrinks toward the tip.
    const Vec2 belly(0, 0.2f);
    const float r = 0.44f, tip = 0.72f;
    const Vec2 q = p - belly;
    if (q.y >= 0) return glm::length(q) - r;
    const float t = std::min(-q.y / (tip + belly.y), 1.f);
    // Beyond a t of about 0.976 the term under the root is negative, so without the max sqrt would
    // give NaN.
    return glm::length(q) - r * std::sqrt(std::max(1 - t * t * 1.05f, 0.f)) * (1 - t * 0.35f);
}

}  // namespace

MarkShape MarkOf(GameFaction faction) {
    switch (faction) {
        case GameFaction::Red: return MarkShape::Circle;
        case GameFaction::Blue: return MarkShape::Diamond;
        case GameFaction::Green: return MarkShape::Triangle;
        case GameFaction::Purple: return MarkShape::Hexagon;
        case GameFaction::Orange: return MarkShape::Plus;
        case GameFaction::Yellow: return MarkShape::Square;
        case GameFaction::Cyan: return MarkShape::Drop;
        case GameFaction::Pink: return MarkShape::Star;
        case GameFaction::DarkGreen: return MarkShape::Ring;
        case GameFaction::Turquoise: return MarkShape::Cross;
        case GameFaction::Disabled: return MarkShape::None;
        default: return MarkShape::Circle;
    }
}

float MarkDistance(MarkShape shape, Vec2 p) {
    switch (shape) {
        // Outside everywhere, so PaintMark leaves the whole picture at the plain level: 0.86 * 255
        // rounds to 219.
        case MarkShape::None: return 1;
        case MarkShape::Circle: return glm::length(p) - 0.5f;
        case MarkShape::Diamond: return (std::abs(p.x) + std::abs(p.y) - 0.62f) * 0.7071f - 0.03f;
        case MarkShape::Triangle: return Triangle(p, 0.56f) - 0.05f;
        case MarkShape::Hexagon: return Hexagon(p, 0.46f) - 0.03f;
        case MarkShape::Plus: return Plus(p, 0.58f, 0.18f) - 0.04f;
        // Taking a constant off the distance moves the outline out and rounds the corners: half a
        // side becomes 0.36 + 0.08 = 0.44.
        case MarkShape::Square: return Box(p, {0.36f, 0.36f}) - 0.08f;
        case MarkShape::Drop: return Drop(p);
        case MarkShape::Star: return Star(p, 0.68f, 0.42f) - 0.03f;
        // A band from 0.42 - 0.14 = 0.28 to 0.42 + 0.14 = 0.56 from the centre.
        case MarkShape::Ring: return std::abs(glm::length(p) - 0.42f) - 0.14f;
        case MarkShape::Cross: {
            const float c = 0.7071f;
            return Plus(Vec2(c * (p.x + p.y), c * (p.y - p.x)), 0.6f, 0.17f) - 0.03f;
        }
    }
    return 1;
}

std::vector<uint8_t> PaintMark(MarkShape shape, int size) {
    std::vector<uint8_t> rgba(size_t(size * size * 4));
    const float pixel = 2.f / float(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Vec2 p(-1 + (float(x) + 0.5f) * pixel, -1 + (float(y) + 0.5f) * pixel);
            // Scaling the point up shrinks the mark; dividing the result brings it back to the
            // face's units, in which the rim, the shadow and `pixel` are measured.
            const auto at = [shape](Vec2 q) { return MarkDistance(shape, q * kMarkScale) / kMarkScale; };
            const float d = at(p);
            const Vec2 gradient =
                Vec2(at(p + Vec2(pixel, 0)) - at(p - Vec2(pixel, 0)), at(p + Vec2(0, pixel)) - at(p - Vec2(0, pixel)));
            // The gradient is zero where the distance is flat, as for None; normalizing it there
            // would give NaN.
            const Vec2 outward = glm::length(gradient) > 1e-6f ? glm::normalize(gradient) : Vec2(0);
            const float facing = glm::dot(outward, kToLight);
            // Inside: the mark, its rim lit where it faces the light and shaded where it turns away.
            const float rim = 1 - std::clamp(-d / kRimWidth, 0.f, 1.f);
            // At the outline the level runs from 0.6 + 0.34 = 0.94 facing the light to 0.26 facing
            // away, and settles at 0.6 once 0.08 deep.
            const float inside = kMarkLevel + rim * facing * kRimLight;
            // Outside: the plain face, with a little shade where the mark stands between it and the light.
            const float shade = d > 0 ? std::clamp(1 - d / kShadowReach, 0.f, 1.f) * std::max(-facing, 0.f) : 0;
            const float outside = kMarkPlainLevel - shade * kShadowDepth;
            // Blends over one pixel's width: half on the outline itself, full half a pixel inside
            // and none half a pixel outside.
            const float coverage = std::clamp(0.5f - d / pixel, 0.f, 1.f);
            const float level = std::clamp(outside + (inside - outside) * coverage, 0.f, 1.f);
            const auto v = uint8_t(std::lround(level * 255));
            uint8_t* out = &rgba[size_t((y * size + x) * 4)];
            out[0] = out[1] = out[2] = v;
            out[3] = 255;
        }
    return rgba;
}

std::shared_ptr<Texture> MarkTexture(MarkShape shape) {
    static std::map<MarkShape, std::weak_ptr<Texture>> cache;
    if (auto found = cache[shape].lock()) return found;
    const auto pixels = PaintMark(shape, kTextureSize);
    auto texture = Texture::FromPixels(kTextureSize, kTextureSize, pixels, Texture::Filter::Mipmapped);
    // Held weakly, so the texture goes with its last user and the next call paints it again.
    cache[shape] = texture;
    return texture;
}

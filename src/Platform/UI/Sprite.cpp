#include "Platform/UI/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "Platform/Render/Texture.h"

Rect Sprite::PixelRect() const {
    if (rect.width > 0 && rect.height > 0) return rect;
    if (!texture) return {};
    return {0, 0, float(texture->Width()), float(texture->Height())};
}

Vec2 Sprite::Size() const { return PixelRect().Size() / (pixelsPerUnit > 0 ? pixelsPerUnit : 1.f); }

Vec4 Sprite::UV() const {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return {0, 1, 1, 0};
    const Rect r = PixelRect();
    const float w = float(texture->Width()), h = float(texture->Height());
    return {r.x / w, (r.y + r.height) / h, (r.x + r.width) / w, r.y / h};
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec4 border) {
    Sprite sprite;
    sprite.texture = std::move(texture);
    sprite.pixelsPerUnit = pixelsPerUnit;
    sprite.border = border;
    return sprite;
}

Sprite Sprite::Load(std::string_view relativePath, int width, int height, float pixelsPerUnit, Vec4 border) {
    return FromTexture(Texture::Load(relativePath, width, height), pixelsPerUnit, border);
}

Sprite Sprite::RoundedRect(float radiusPixels, float pixelsPerUnit) {
    // The corner arcs with one pixel of straight edge between them; the shader stretches the middle.
    const float radius = std::max(radiusPixels, 0.5f);
    const int border = int(std::ceil(radius));
    const int size = border * 2 + 2;
    std::vector<uint8_t> rgba(size_t(size) * size * 4, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance from the centre of the nearest corner's arc, sampled at the pixel centre.
            const float px = x + 0.5f, py = y + 0.5f;
            const float dx = std::max({radius - px, px - (size - radius), 0.f});
            const float dy = std::max({radius - py, py - (size - radius), 0.f});
            const float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.f, 1.f);
            rgba[(size_t(y) * size + x) * 4 + 3] = uint8_t(coverage * 255.f + 0.5f);
        }
    auto texture = Texture::FromPixels(size, size, rgba, Texture::Filter::Linear);
    return FromTexture(texture, pixelsPerUnit, Vec4(float(border)));
}

namespace Sprites {
namespace {
std::map<std::string, Sprite, std::less<>>& Registry() {
    static std::map<std::string, Sprite, std::less<>> registry;
    return registry;
}
}  // namespace

void Register(std::string name, Sprite sprite) { Registry()[std::move(name)] = std::move(sprite); }

const Sprite* Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : &it->second;
}

void Clear() { Registry().clear(); }
}  // namespace Sprites

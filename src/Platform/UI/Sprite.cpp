/*
 * Works out which pixels a sprite shows and their texture coordinates, builds sprites from files
 * or drawn shapes, and keeps a registry of them by name. Size and UV both rely on PixelRect, so a
 * region wins over an explicit rectangle, and that over the whole texture.
 */
#include "Platform/UI/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "Platform/Render/Texture.h"
#include "Platform/UI/GlyphAtlas.h"

Rect Sprite::PixelRect() const {
    if (region) return {float(region->x), float(region->y), float(region->width), float(region->height)};
    if (rect.width > 0 && rect.height > 0) return rect;
    if (!texture) return {};
    return {0, 0, float(texture->Width()), float(texture->Height())};
}

Vec2 Sprite::Size() const { return PixelRect().Size() / (pixelsPerUnit > 0 ? pixelsPerUnit : 1.f); }

Vec2 Sprite::Texel() const {
    // Atlas coordinates stay in pixels, hence a texel of one; a missing or zero-sized texture
    // takes the same path and avoids a division by zero.
    if (region || !texture || texture->Width() == 0 || texture->Height() == 0) return Vec2(1);
    return {1.f / float(texture->Width()), 1.f / float(texture->Height())};
}

Vec4 Sprite::UV() const {
    if (!IsValid()) return {0, 1, 1, 0};
    const Rect r = PixelRect();
    const Vec2 t = Texel();
    // Rows count down from the top, so the bottom has the larger v: (10, 20, 30, 40) in a 100 by
    // 100 texture gives (0.1, 0.6, 0.4, 0.2).
    return {r.x * t.x, (r.y + r.height) * t.y, (r.x + r.width) * t.x, r.y * t.y};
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
    // Radii come in quarter pixels, so that every shape of one size shares one picture.
    const float radius = std::max(std::round(radiusPixels * 4) / 4, 0.5f);
    // Keyed by quarter pixels: 7.9 rounds to 8 and key 32. The weak entries do not keep a region
    // alive; an expired one is drawn again and replaced.
    static std::map<int, std::weak_ptr<const AtlasRegion>> shared;
    std::shared_ptr<const AtlasRegion> region = shared[int(radius * 4)].lock();
    const int border = int(std::ceil(radius));
    if (!region) {
        // The corner arcs with two pixels of straight edge between them, which the slicing stretches.
        const int size = border * 2 + 2;
        std::vector<uint8_t> coverage(size_t(size) * size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Distance from the centre of the nearest corner's arc, sampled at the pixel centre.
                const float px = x + 0.5f, py = y + 0.5f;
                // Zero along the straight span: radius 4 gives size 10, where column 0 yields 3.5
                // and column 4 yields 0.
                const float dx = std::max({radius - px, px - (size - radius), 0.f});
                const float dy = std::max({radius - py, py - (size - radius), 0.f});
                // The added half makes coverage fall from 1 to 0 across one pixel centred on the
                // arc; at radius 4, a distance of 3.5 is full and 4.5 is empty.
                const float c = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.f, 1.f);
                coverage[size_t(y) * size + x] = uint8_t(c * 255.f + 0.5f);
            }
        region = GlyphAtlas::AddRegion(size, size, std::move(coverage));
        shared[int(radius * 4)] = region;
    }
    Sprite sprite;
    sprite.region = region;
    sprite.pixelsPerUnit = pixelsPerUnit;
    sprite.border = Vec4(float(border));
    return sprite;
}

namespace Sprites {
namespace {
std::map<std::string, Sprite, std::less<>>& Registry() {
    static std::map<std::string, Sprite, std::less<>> registry;
    return registry;
}
}  // namespace

void Register(std::string name, Sprite sprite) { Registry()[std::move(name)] = std::move(sprite); }

// The pointer leads into the registry itself: registering the name again changes the sprite behind
// it, and Clear leaves it dangling.
const Sprite* Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : &it->second;
}

void Clear() { Registry().clear(); }
}  // namespace Sprites

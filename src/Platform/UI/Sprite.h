#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/Math.h"
#include "Platform/UI/UIRect.h"

class Texture;
struct AtlasRegion;

/// A picture for the interface: a texture, the part of it to show, and the borders that a sliced image keeps
/// unstretched.
struct Sprite {
    std::shared_ptr<Texture> texture;
    /// A plain-colour shape kept in the glyph atlas instead of a texture of its own, so it batches with text.
    std::shared_ptr<const AtlasRegion> region;
    /// The part of the texture, in pixels from its top left; an empty rectangle means all of it.
    Rect rect;
    /// Left, bottom, right and top borders in texture pixels, for nine-slicing.
    Vec4 border{0};
    /// Texture pixels per canvas unit: a sprite drawn for a canvas of scale s has s here, so it lands pixel for pixel.
    float pixelsPerUnit = 1;

    bool IsValid() const { return texture != nullptr || region != nullptr; }
    /// The part of the texture in pixels (the whole texture when `rect` is empty).
    Rect PixelRect() const;
    /// Its natural size in canvas units.
    Vec2 Size() const;
    /// Texture coordinates as (u left, v bottom, u right, v top); atlas pixels for a shape in the atlas.
    Vec4 UV() const;
    /// The size of one texel in texture coordinates.
    Vec2 Texel() const;

    static Sprite FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 1, Vec4 border = Vec4(0));
    /// An image asset (SVG drawn at `width` x `height` pixels); invalid when it cannot be loaded.
    static Sprite Load(std::string_view relativePath, int width = 0, int height = 0, float pixelsPerUnit = 1,
                       Vec4 border = Vec4(0));
    /// A white rounded rectangle, sliced so that it stretches to any size with corners of `radiusPixels`; kept in
    /// the glyph atlas, and shared by every caller that asks for the same radius.
    static Sprite RoundedRect(float radiusPixels, float pixelsPerUnit = 1);
};

/// Sprites by name, for markup such as <sprite name="coin"> in texts.
namespace Sprites {
void Register(std::string name, Sprite sprite);
/// The sprite of that name, or nullptr.
const Sprite* Find(std::string_view name);
void Clear();
}  // namespace Sprites

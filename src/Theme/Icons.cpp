#include "Theme/Icons.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Platform/Render/Display.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Shapes.h"

namespace Theme {
namespace {
/// Inline sprites are drawn no larger than a big counter's letters; mipmaps take them down from there.
constexpr int kTextSpritePixels = 128;
/// Icons are rasterised in steps of this many pixels, so that a slight resize does not draw them again.
constexpr int kPixelStep = 4;
constexpr int kMaxPixels = 1024;
}  // namespace

std::string IconPath(std::string_view name) { return fmt::format("Icons/{}.svg", name); }

void RegisterTextSprites() {
    if (!Display::IsOpen() || Sprites::Find(kIconNames.front())) return;
    for (std::string_view name : kIconNames)
        Sprites::Register(std::string(name), Sprite::Load(IconPath(name), kTextSpritePixels, kTextSpritePixels));
    // Texts that name an inline sprite by its place in the sheet ("<sprite=0>") mean the coin, which comes first.
    if (const Sprite* coin = Sprites::Find("coin")) Sprites::Register("0", *coin);
}

void IconImage::SetIcon(std::string name) {
    if (name == _icon) return;
    _icon = std::move(name);
    _loadedPixels = 0;
}

void IconImage::Populate(UIMeshBuilder& mesh) {
    const float scale = PixelsPerUnit(node());
    const Vec2 size = Area().Size();
    const int wanted =
        std::clamp(int(std::ceil(std::max(size.x, size.y) * scale / kPixelStep)) * kPixelStep, kPixelStep, kMaxPixels);
    if (!_icon.empty() && wanted != _loadedPixels) {
        sprite = Sprite::Load(IconPath(_icon), wanted, wanted, scale);
        _loadedPixels = wanted;
    }
    // A missing picture has been reported when it failed to load; a plain square in its place would only mislead.
    if (sprite.IsValid()) Image::Populate(mesh);
}

IconImage& Picture(Node& parent, const std::string& icon, Vec2 size, Vec2 at) {
    UIRect& rect = UIRect::Create(parent, "Icon " + icon);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    auto& image = rect.node().Add<IconImage>();
    image.SetIcon(icon);
    image.raycastTarget = false;
    return image;
}

}  // namespace Theme

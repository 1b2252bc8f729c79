/*
 * Builds rounded shapes as stacked child images. RoundedLayer makes one stretched layer with a
 * sliced sprite at the scale PixelsPerUnit gives; GradientLayer adds shading through SetGradient,
 * and Plate stacks one of each. Layers let pointers through until a caller changes that.
 */
#include "Theme/Shapes.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"

namespace Theme {

float PixelsPerUnit(const Node& node) {
    if (const Canvas* canvas = Canvas::Of(node)) return canvas->ScaleFactor();
    const Vec2 screen = UI::ScreenSize();
    // A wide screen is measured by its height, a narrow one by its own width.
    const float column = std::min(screen.x, screen.y * Canvas::kPortraitAspect);
    return column > 0 ? column / CanvasScaler{}.referenceResolution.x : 1.f;
}

Image& RoundedLayer(Node& parent, std::string name, float radius, Vec4 color, Vec4 insets) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.Stretch(insets);
    auto& image = rect.node().Add<Image>();
    const float scale = PixelsPerUnit(parent);
    image.sprite = Sprite::RoundedRect(radius * scale, scale);
    image.type = Image::Type::Sliced;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

Image& GradientLayer(Node& parent, std::string name, float radius, Vec4 top, Vec4 bottom, Vec4 insets) {
    Image& image = RoundedLayer(parent, std::move(name), radius, top, insets);
    SetGradient(image, top, bottom);
    return image;
}

void SetGradient(Image& image, Vec4 top, Vec4 bottom) {
    image.color = top;
    // The image multiplies its colour toward the bottom edge, so the bottom is reached as a ratio of the top.
    auto ratio = [](float a, float b) { return a > 0 ? std::min(b / a, 1.f) : 1.f; };
    // A top of 0.8 over a bottom of 0.4 gives 0.5; a zero top or a brighter bottom gives 1, so the
    // ratio never brightens.
    image.gradientBottom = {ratio(top.r, bottom.r), ratio(top.g, bottom.g), ratio(top.b, bottom.b),
                            ratio(top.a, bottom.a)};
}

// `rect` needs its size set first, since its height decides the radius.
void Plate(UIRect& rect, Vec4 top, Vec4 bottom) {
    const float radius = rect.SizeDelta().y * 0.5f;
    const float rim = Metrics::kRim * 0.7f;
    RoundedLayer(rect.node(), "Rim", radius + rim, Palette::kInk, Vec4(-rim));
    GradientLayer(rect.node(), "Face", radius, top, bottom);
}

}  // namespace Theme

/*
 * Builds a bar from a rim, a groove, a fill and a label, and shows progress by moving the fill's
 * right anchor. MakeProgressBar links fill and label to the ProgressBar component, through which
 * SetValue and SetLabel then reach them.
 */
#include "Theme/ProgressBar.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace Theme {
namespace {
using namespace Metrics;
/// The gap between the groove and the fill.
constexpr float kInner = 6;
}  // namespace

void ProgressBar::SetValue(float fraction) {
    // Clamped first, so 1.2 is kept as 1 and the fill cannot leave the groove.
    _value = Math::Clamp01(fraction);
    // The fill grows rather than being cut, so that its end stays round; empty, it is not drawn at all.
    if (!fill) return;
    fill->node().SetActive(_value > 0);
    UIRect& rect = fill->Area();
    // At 0.5 in a bar 600 wide the right anchor is at 300, and the offset below ends the fill at
    // 294.
    rect.SetAnchors({0, 0}, {_value, 1});
    rect.SetOffsets(Vec2(kInner), Vec2(-kInner));
}

void ProgressBar::SetLabel(std::string text) {
    if (label) label->SetText(std::move(text));
}

ProgressBar& MakeProgressBar(Node& parent, float width, std::string refName) {
    const Vec2 size{width, kBarHeight};
    UIRect& rect = UIRect::Create(parent, "Progress");
    rect.SetSizeDelta(size);
    rect.node().Add<LayoutElement>().SetPreferredSize(size);
    const float radius = kBarHeight * 0.5f;
    RoundedLayer(rect.node(), "Rim", radius + kRim, Palette::kInk, Vec4(-kRim));
    RoundedLayer(rect.node(), "Groove", radius, Palette::kGroove);
    // The radius shrinks with the inset, 33 - 6 = 27, so the rounded ends run parallel to the
    // groove's.
    Image& fill =
        GradientLayer(rect.node(), "Fill", radius - kInner, Palette::kGreen, Palette::kGreenShade, Vec4(kInner));
    // A child of the fill, so it widens and disappears with it.
    RoundedLayer(fill.node(), "Gloss", radius * 0.3f, Palette::kGloss,
                 {radius * 0.4f, kBarHeight * 0.45f, radius * 0.4f, 5});

    UIRect& labelRect = UIRect::Create(rect.node(), "Label");
    labelRect.Stretch({radius, 2, radius, 2});
    auto& label = labelRect.node().Add<Text>();
    Apply(label, TextStyle::Counter);
    label.SetFontSize(kBarHeight * 0.62f);
    label.refName = std::move(refName);

    auto& bar = rect.node().Add<ProgressBar>();
    bar.fill = &fill;
    bar.label = &label;
    // Needs `fill` linked already; it hides the fill until there is progress to show.
    bar.SetValue(0);
    return bar;
}

}  // namespace Theme

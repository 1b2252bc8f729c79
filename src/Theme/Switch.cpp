/*
 * Assembles a switch from stacked layers: an ink rim, the off and on tracks at the same place,
 * then the knob. It sets no on/off state; the caller gets pointers to the parts and shows the
 * state through them.
 */
#include "Theme/Switch.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"

namespace Theme {
namespace {
using namespace Metrics;
constexpr Vec2 kTrack{226, kMinTouch};
constexpr float kKnob = 92;
}  // namespace

SwitchParts MakeSwitch(Node& parent, std::string refName) {
    UIRect& rect = UIRect::Create(parent, "Switch");
    rect.SetSizeDelta(kTrack);
    rect.node().Add<LayoutElement>().SetPreferredSize(kTrack);
    const float radius = kTrack.y * 0.5f;
    Image& rim = RoundedLayer(rect.node(), "Rim", radius + kRim, Palette::kInk, Vec4(-kRim));
    // RoundedLayer turns this off; the rim, the widest layer and the button's target graphic,
    // needs it to catch taps.
    rim.raycastTarget = true;
    Image& off = GradientLayer(rect.node(), "Off", radius, Palette::kGroove, Palette::kPanelShade);
    Image& on = GradientLayer(rect.node(), "On", radius, Palette::kGreen, Palette::kGreenShade);
    UIRect& knob = UIRect::Create(rect.node(), "Knob");
    knob.SetSizeDelta({kKnob, kKnob});
    RoundedLayer(knob.node(), "Rim", kKnob * 0.5f + kRim * 0.5f, Palette::kInk, Vec4(-kRim * 0.5f));
    GradientLayer(knob.node(), "Face", kKnob * 0.5f, Palette::kWhite, Palette::kCreamShade);
    // The insets leave 92 - 46 - 8 = 38 units of height, so a radius of 18.4 nearly makes a pill.
    RoundedLayer(knob.node(), "Gloss", kKnob * 0.2f, Palette::kGloss, {kKnob * 0.2f, kKnob * 0.5f, kKnob * 0.2f, 8});
    auto& button = rect.node().Add<::Button>();
    button.targetGraphic = &rim;
    button.refName = std::move(refName);
    return {&button, &on, &off, &knob};
}

}  // namespace Theme

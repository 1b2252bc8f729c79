/*
 * Builds pill and square buttons out of stacked layers and finds their parts again later. Both
 * makers go the same way: MakeRoot creates the sized node, BuildBody adds rim, lip and face, the
 * content goes on the face, and Finish adds the Button that moves the face when pressed. LabelOf
 * and IconOf look the content up by node name, so those names must match the ones used when
 * building.
 */
#include "Theme/Buttons.h"

#include <fmt/core.h>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace Theme {
namespace {
using namespace Metrics;

// Both the name given to the face and the key FaceOf searches by.
constexpr std::string_view kFace = "Face";
/// The label's margin to the face's round ends, and its letters' size as a share of the face's height, so that a
/// larger button (the menu's Play) has larger words.
constexpr float kLabelMargin = 34;
constexpr float kLabelShare = 0.43f;

// Only the face's height counts, without the lip: if the lip were 20, a button 120 high would get
// letters of 100 * 0.43 = 43.
float LabelSize(float height) { return (height - kButtonLip) * kLabelShare; }
/// The corners of a square icon button, as a share of its side.
constexpr float kSquareCorner = 0.3f;

/// The layers every button has; the face is what sinks, tints and holds the content.
Image& BuildBody(Node& node, ButtonStyle style, Vec2 size, float radius) {
    const ButtonLook& look = LookOf(style);
    Image& rim = RoundedLayer(node, "Rim", radius + kRim, Palette::kInk, Vec4(-kRim));
    rim.raycastTarget = true;  // the whole button takes the press, lip included
    RoundedLayer(node, "Lip", radius, look.lip);
    // The bottom margin lifts the face by kButtonLip, so the lip layer beneath shows as a strip
    // below it.
    Image& face = GradientLayer(node, std::string(kFace), radius, look.faceTop, look.faceBottom, {0, kButtonLip, 0, 0});
    face.raycastTarget = true;
    // Caps the corner at half the height, so that the highlight's insets stay in proportion on a
    // low button.
    const float gloss = std::min(radius, size.y * 0.5f);
    RoundedLayer(face.node(), "Gloss", gloss * 0.55f, Palette::kGloss,
                 {gloss * 0.45f, (size.y - kButtonLip) * 0.52f, gloss * 0.45f, size.y * 0.07f});
    return face;
}

Button& Finish(Node& node, Image& face, std::string refName) {
    auto& button = node.Add<Button>();
    button.targetGraphic = &face;
    button.sinkTarget = face.node();
    // Negative y moves the face down onto the lip. Label or icon and gloss are its children and
    // sink with it.
    button.pressedOffset = {0, -kButtonSink};
    button.refName = std::move(refName);
    return button;
}

UIRect& MakeRoot(Node& parent, std::string name, Vec2 size) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.SetSizeDelta(size);
    // The rectangle's size serves a button placed freely, the preferred size one inside a layout
    // group.
    rect.node().Add<LayoutElement>().SetPreferredSize(size);
    return rect;
}

Node* FaceOf(const Button& button) { return button.node().Find(kFace); }
}  // namespace

Button& MakeButton(Node& parent, std::string_view labelKey, ButtonStyle style, std::string refName) {
    const Vec2 size = kButton;
    UIRect& rect = MakeRoot(parent, fmt::format("Button {}", labelKey), size);
    // A radius of half the height makes the ends full half circles.
    Image& face = BuildBody(rect.node(), style, size, size.y * 0.5f);
    UIRect& labelRect = UIRect::Create(face.node(), "Label");
    labelRect.Stretch({kLabelMargin, 0, kLabelMargin, 4});
    auto& label = labelRect.node().Add<Text>();
    Apply(label, TextStyle::Button);
    label.SetFontSize(LabelSize(size.y));
    // With no key the label starts without a translation, and LabelOf gives the caller access to
    // it.
    if (!labelKey.empty()) labelRect.node().Add<LocalizedText>().SetKey(std::string(labelKey));
    return Finish(rect.node(), face, std::move(refName));
}

Button& MakeIconButton(Node& parent, std::string_view icon, ButtonStyle style, std::string refName) {
    // The style picks the size as well as the colours; anything but Close and Booster takes the
    // common icon size.
    const float side = style == ButtonStyle::Close     ? kCloseButton
                       : style == ButtonStyle::Booster ? kBoosterButton
                                                       : kIconButton;
    const Vec2 size{side, side};
    UIRect& rect = MakeRoot(parent, fmt::format("Button {}", icon), size);
    const float radius = style == ButtonStyle::Close ? side * 0.5f : side * kSquareCorner;
    Image& face = BuildBody(rect.node(), style, size, radius);
    UIRect& iconRect = UIRect::Create(face.node(), "Icon");
    // Splits what the icon leaves free into equal margins: on a face 100 high, a share of 0.6
    // would leave 20 on each side.
    iconRect.Stretch(Vec4((side - kButtonLip) * (1 - kIconShare) * 0.5f));
    auto& image = iconRect.node().Add<IconImage>();
    image.SetIcon(std::string(icon));
    image.raycastTarget = false;
    return Finish(rect.node(), face, std::move(refName));
}

void SetButtonSize(Button& button, Vec2 size) {
    if (auto* rect = button.Get<UIRect>()) rect->SetSizeDelta(size);
    if (auto* element = button.Get<LayoutElement>()) element->SetPreferredSize(size);
    // The letters are scaled again for the new height; an icon button has no label and skips this.
    if (Text* label = LabelOf(button)) label->SetFontSize(LabelSize(size.y));
}

Button* Sized(Button* button, Vec2 size) {
    // The pointer must not be null. It is returned unchanged, so the call can wrap the expression
    // that makes the button.
    SetButtonSize(*button, size);
    return button;
}

Text* LabelOf(const Button& button) {
    Node* face = FaceOf(button);
    // Null at either step gives a null result, so callers must test it; a button from
    // MakeIconButton has no "Label" node.
    Node* label = face ? face->Find("Label") : nullptr;
    return label ? label->Get<Text>() : nullptr;
}

IconImage* IconOf(const Button& button) {
    Node* face = FaceOf(button);
    Node* icon = face ? face->Find("Icon") : nullptr;
    return icon ? icon->Get<IconImage>() : nullptr;
}

}  // namespace Theme

/*
 * Builds a typing field from a rounded well and two texts that fill it, one over the other: the
 * typed digits and the hint. The InputField sits on the well and is given both texts once they
 * exist.
 */
#include "Theme/NumberField.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Palette.h"
#include "Theme/Rects.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace Theme {
namespace {
constexpr float kRadius = 24;
constexpr float kPlaceholderAlpha = 0.45f;
}  // namespace

InputField& MakeNumberField(Node& parent, std::string name, Vec2 size, int digits) {
    UIRect& rect = Fixed(parent, std::move(name), size);
    Node& well = RoundedLayer(rect.node(), "Field", kRadius, Palette::kInk).node();
    UIRect& shown = UIRect::Create(well, "Text");
    shown.Stretch();
    auto& text = shown.node().Add<Text>();
    Apply(text, TextStyle::Counter);
    UIRect& hint = UIRect::Create(well, "Placeholder");
    hint.Stretch();
    auto& placeholder = hint.node().Add<Text>();
    Apply(placeholder, TextStyle::Counter);
    // Only the alpha changes, after Apply, so the hint keeps the rest of the counter style.
    placeholder.color.a = kPlaceholderAlpha;
    auto& field = well.Add<InputField>();
    field.textComponent = &text;
    field.placeholder = &placeholder;
    field.contentType = InputField::ContentType::IntegerNumber;
    // The limit counts characters: with `digits` 3, 999 still fits.
    field.characterLimit = digits;
    return field;
}

}  // namespace Theme

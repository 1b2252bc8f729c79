/*
 * Builds a counter of one fixed size from three layers and returns the component through which its
 * text is changed later. MakeCurrencyPill derives every inset and radius from the height in kPill,
 * then links the icon and the text to the CurrencyPill it adds last. SetText works through that
 * link.
 */
#include "Theme/CurrencyPill.h"

#include <fmt/core.h>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace Theme {
namespace {
using namespace Metrics;
/// The icon stands this much taller than the pill, over its left end.
constexpr float kIconGrowth = 1.3f;
}  // namespace

void CurrencyPill::SetText(std::string value) {
    // Before a text is linked the value is simply dropped.
    if (text) text->SetText(std::move(value));
}

CurrencyPill& MakeCurrencyPill(Node& parent, std::string_view iconName, std::string refName) {
    const Vec2 size = kPill;
    UIRect& rect = UIRect::Create(parent, fmt::format("Pill {}", iconName));
    rect.SetSizeDelta(size);
    // The size is given twice: the rect's own for a plain parent, the preferred one for a layout
    // group.
    rect.node().Add<LayoutElement>().SetPreferredSize(size);
    const float radius = size.y * 0.5f;
    const float iconSide = size.y * kIconGrowth;
    // The pill starts under the icon's middle, so the icon sits on its rounded end.
    const float left = iconSide * 0.5f;
    RoundedLayer(rect.node(), "Back", radius, Palette::kPill, {left - 8, 6, 0, 6});

    UIRect& textRect = UIRect::Create(rect.node(), "Text");
    // With a height of 92 the icon is 119.6 wide, so the text starts at 129.6 and ends 32.2 short
    // of the right edge.
    textRect.Stretch({iconSide + 10, 8, radius * 0.7f, 8});
    auto& label = textRect.node().Add<Text>();
    Apply(label, TextStyle::Counter);
    label.refName = std::move(refName);

    UIRect& iconRect = UIRect::Create(rect.node(), "Icon");
    iconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRect.SetPivot({0, 0.5f});
    iconRect.SetSizeDelta(Vec2(iconSide));
    auto& icon = iconRect.node().Add<IconImage>();
    icon.SetIcon(std::string(iconName));
    icon.raycastTarget = false;

    auto& pill = rect.node().Add<CurrencyPill>();
    pill.icon = &icon;
    pill.text = &label;
    return pill;
}

}  // namespace Theme

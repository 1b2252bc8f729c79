/*
 * Adds themed parts under one node and names them for their owner. A Box is a small value holding
 * a node pointer and an owner string; each adder creates a child of that node, and Row and Card
 * return a new Box over the child with the same owner, so nested parts keep the same name prefix.
 * Fixed-size parts made here get both a rectangle size and a preferred size, so they measure the
 * same inside a layout group and outside one.
 */
#include "Theme/Box.h"

#include <fmt/core.h>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Theme/Buttons.h"
#include "Theme/CurrencyPill.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/ProgressBar.h"
#include "Theme/Shapes.h"

namespace Theme {
namespace {
using namespace Metrics;
constexpr float kCardRadius = 44;
constexpr float kCardPadding = 30;
/// The burst behind a hero picture, and how far it reaches past the picture on each side, as a share of its side.
constexpr std::string_view kGlowIcon = "burst";
// At 0.22 a picture of side 100 gets a burst 144 across, 22 more on each side.
constexpr float kGlowReach = 0.22f;

/// A vertical or horizontal group that sizes its children to what they ask for and centres them.
template <class Group>
Group& AddGroup(Node& node, float spacing, Padding padding) {
    auto& group = node.Add<Group>();
    group.spacing = spacing;
    group.padding = padding;
    group.childAlignment = TextAnchor::UpperCenter;
    // The group sets each child's size from what it asks for; with forced expansion off, spare
    // room is not shared out among the children.
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    return group;
}
}  // namespace

// The node is pointed to, not owned, so a Box must not be used after its node is gone.
Box::Box(Node& node, std::string owner) : _node(&node), _owner(std::move(owner)) {}

Box Box::Column(Node& parent, std::string owner, float spacing) {
    UIRect& rect = UIRect::Create(parent, "Column");
    AddGroup<VerticalLayoutGroup>(rect.node(), spacing, {});
    return Box(rect.node(), std::move(owner));
}

std::string Box::RefName(std::string_view field) const {
    // A part without a field, or in a box without an owner, gets an empty name instead of half of
    // one.
    if (field.empty() || _owner.empty()) return {};
    return fmt::format("{}/{}", _owner, field);
}

::Text* Box::Text(TextStyle style, std::string_view key, std::string_view field) {
    RegisterTextSprites();
    UIRect& rect = UIRect::Create(*_node, field.empty() ? std::string("Text") : std::string(field));
    auto& text = rect.node().Add<::Text>();
    Apply(text, style);
    text.refName = RefName(field);
    // Without a key no LocalizedText is added, and the caller sets the words on the returned text.
    if (!key.empty()) rect.node().Add<LocalizedText>().SetKey(std::string(key));
    // In a group the text is as wide as the box allows and as tall as its lines; outside one, a line's height.
    rect.SetSizeDelta({kButton.x, LookOf(style).size * 1.4f});
    return &text;
}

IconImage* Box::Icon(std::string_view name, ::Size size, std::string_view field) {
    UIRect& rect = UIRect::Create(*_node, fmt::format("Icon {}", name));
    const Vec2 side(Units(size));
    rect.SetSizeDelta(side);
    rect.node().Add<LayoutElement>().SetPreferredSize(side);
    // The icon component goes on this node: the outer one, unless a Hero needs a node of its own
    // for the picture.
    Node* holder = &rect.node();
    if (size == ::Size::Hero) {
        // A popup's picture stands in a soft burst of light, which reaches past the picture's own square.
        UIRect& glow = UIRect::Create(rect.node(), "Glow");
        // Negative margins stretch the burst past the icon's square, while the outer node keeps
        // the size that the layout sees.
        glow.Stretch(Vec4(-Units(size) * kGlowReach));
        auto& burst = glow.node().Add<IconImage>();
        burst.SetIcon(std::string(kGlowIcon));
        burst.raycastTarget = false;
        // Created after the glow so that the picture is drawn over it.
        UIRect& picture = UIRect::Create(rect.node(), "Picture");
        picture.Stretch();
        holder = &picture.node();
    }
    auto& icon = holder->Add<IconImage>();
    icon.SetIcon(std::string(name));
    icon.raycastTarget = false;
    // The name goes on the icon that is returned, not on the burst, so a lookup finds the picture.
    icon.refName = RefName(field);
    return &icon;
}

::Button* Box::Button(std::string_view labelKey, ButtonStyle style, std::string_view field) {
    RegisterTextSprites();
    return &MakeButton(*_node, labelKey, style, RefName(field));
}

::Button* Box::IconButton(std::string_view icon, ButtonStyle style, std::string_view field) {
    return &MakeIconButton(*_node, icon, style, RefName(field));
}

// A bar has the width of a standard button, so the two line up in a column.
ProgressBar* Box::Progress(std::string_view field) { return &MakeProgressBar(*_node, kButton.x, RefName(field)); }

CurrencyPill* Box::Pill(std::string_view icon, std::string_view field) {
    return &MakeCurrencyPill(*_node, icon, RefName(field));
}

Box Box::Row(float spacing) {
    UIRect& rect = UIRect::Create(*_node, "Row");
    auto& group = AddGroup<HorizontalLayoutGroup>(rect.node(), spacing, {});
    // Replaces the upper alignment that AddGroup sets, so that children of different heights share
    // a middle line.
    group.childAlignment = TextAnchor::MiddleCenter;
    return Box(rect.node(), _owner);
}

Box Box::Card() {
    UIRect& rect = UIRect::Create(*_node, "Card");
    // The card's layers are children of the same node as its content, so each one ignores the
    // layout; otherwise the group would stack them as rows.
    RoundedLayer(rect.node(), "Rim", kCardRadius + kRim, Palette::kInk, Vec4(-kRim))
        .node()
        .Add<LayoutElement>()
        .SetIgnoreLayout(true);
    RoundedLayer(rect.node(), "Base", kCardRadius, Palette::kPanelShade)
        .node()
        .Add<LayoutElement>()
        .SetIgnoreLayout(true);
    GradientLayer(rect.node(), "Face", kCardRadius, Palette::kPanelLight, Palette::kPanel, {0, kFrameBase * 0.5f, 0, 0})
        .node()
        .Add<LayoutElement>()
        .SetIgnoreLayout(true);
    // The face stops half of kFrameBase above the bottom, leaving a strip of the base visible; the
    // last padding value adds the same amount to keep content off that strip.
    const Padding padding{kCardPadding, kCardPadding, kCardPadding, kCardPadding + kFrameBase * 0.5f};
    AddGroup<VerticalLayoutGroup>(rect.node(), kRowSpacing, padding);
    return Box(rect.node(), _owner);
}

void Box::Space(float height) {
    UIRect& rect = UIRect::Create(*_node, "Space");
    rect.SetSizeDelta({1, height});
    // The preferred height is what makes a layout group leave the gap; the node itself draws
    // nothing.
    rect.node().Add<LayoutElement>().SetPreferredSize({1, height});
}

}  // namespace Theme

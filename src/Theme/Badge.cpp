/*
 * Builds a round badge on a corner of a host node and switches it between a number and a plus.
 * AddBadge stacks the layers, puts both the text and the plus icon on the face, and hands them to
 * the Badge component; SetCount and ShowPlus then recolour the face and show one while hiding the
 * other.
 */
#include "Theme/Badge.h"

#include <string>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Image.h"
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
/// How far a badge's centre sits inside its host's corner, as a share of its own size.
constexpr float kInset = 0.22f;
// The plus icon's side as a share of the badge's; the rest is split into equal margins, (1 - 0.56)
// / 2 = 0.22 on each side.
constexpr float kPlusShare = 0.56f;
constexpr float kRing = 5;
}  // namespace

void Badge::SetCount(int count) {
    // Also leaves the plus state. The number is shown as given, so 0 reads "0" and does not hide
    // the badge.
    _count = count;
    _plus = false;
    if (face) SetGradient(*face, Palette::kRed, Palette::kRedShade);
    if (countText) {
        countText->node().SetActive(true);
        countText->SetText(std::to_string(count));
    }
    if (plusIcon) plusIcon->node().SetActive(false);
}

void Badge::ShowPlus() {
    // The count is left alone, so Count() still returns the last one set.
    _plus = true;
    if (face) SetGradient(*face, Palette::kGreen, Palette::kGreenShade);
    if (countText) countText->node().SetActive(false);
    if (plusIcon) plusIcon->node().SetActive(true);
}

Badge& AddBadge(Node& host, int count, Badge::Corner corner) {
    UIRect& rect = UIRect::Create(host, "Badge");
    const float y = corner == Badge::Corner::TopRight ? 1.f : 0.f;
    rect.SetAnchors({1, y}, {1, y});
    rect.SetSizeDelta(Vec2(kBadge));
    // Moves inward from the corner: left in both cases, down from the top and up from the bottom.
    // A badge of 50 would move by 11 each way.
    rect.SetAnchoredPosition({-kBadge * kInset, (y > 0 ? -1.f : 1.f) * kBadge * kInset});
    // Keeps a layout group on the host from placing the badge as one of its children.
    rect.node().Add<LayoutElement>().SetIgnoreLayout(true);
    // Ink, then a thin white ring, then the face: the ring lifts it off a face of any colour.
    const float outer = kRing + kRim * 0.7f;
    // The negative margin pushes the layer out past the badge, and the radius grows by the same
    // amount so that it stays round.
    RoundedLayer(rect.node(), "Rim", kBadge * 0.5f + outer, Palette::kInk, Vec4(-outer));
    RoundedLayer(rect.node(), "Ring", kBadge * 0.5f + kRing, Palette::kWhite, Vec4(-kRing));
    Image& face = RoundedLayer(rect.node(), "Face", kBadge * 0.5f, Palette::kRed);
    RoundedLayer(face.node(), "Gloss", kBadge * 0.2f, Palette::kGloss,
                 {kBadge * 0.2f, kBadge * 0.5f, kBadge * 0.2f, 6});

    UIRect& textRect = UIRect::Create(face.node(), "Count");
    textRect.Stretch({6, 4, 6, 2});
    auto& text = textRect.node().Add<Text>();
    Apply(text, TextStyle::Badge);
    UIRect& plusRect = UIRect::Create(face.node(), "Plus");
    plusRect.Stretch(Vec4(kBadge * (1 - kPlusShare) * 0.5f));
    auto& plus = plusRect.node().Add<IconImage>();
    plus.SetIcon("plus");
    plus.raycastTarget = false;

    auto& badge = rect.node().Add<Badge>();
    // The parts must be linked before SetCount, which skips any that are not set.
    badge.face = &face;
    badge.countText = &text;
    badge.plusIcon = &plus;
    badge.SetCount(count);
    return badge;
}

}  // namespace Theme

/*
 * Lays a popup out as a tree under the root: the dim first, then the panel with its decoration,
 * body and ribbon. Of the panel's children only the body takes part in its vertical layout, so the
 * body's height, plus padding, sets the panel's. Popup ends by adding a PopupTransition to the
 * root and handing it the panel and both canvas groups to scale and fade. The close button waits
 * for the first call of CloseButton.
 */
#include "Theme/Popup.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Theme/Buttons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/PopupTransition.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace Theme {
namespace {
using namespace Metrics;
/// Where the close button's centre sits from the panel's top-right corner.
constexpr Vec2 kCloseOffset{-18, -18};
/// The panel casts a soft shadow this far down onto the dimmed screen.
constexpr float kShadowDrop = 26;

// Takes a layer out of its parent's layout group. Otherwise the panel would stack the layer as a
// row above the body and count it in its own height, instead of leaving it at its insets.
Image& Decoration(Image& image) {
    image.node().Add<LayoutElement>().SetIgnoreLayout(true);
    return image;
}

Node& BuildDim(Node& root) {
    UIRect& rect = UIRect::Create(root, "Dim");
    // Negative insets push the edges outwards, here 4000 units past the root on each side.
    rect.Stretch(Vec4(-kDimReach));
    auto& image = rect.node().Add<Image>();
    image.color = Palette::kDim;
    image.raycastTarget = true;  // a popup takes every touch: nothing behind it can be pressed
    rect.node().Add<CanvasGroup>();
    return rect.node();
}

Node& BuildPanel(Node& root) {
    UIRect& rect = UIRect::Create(root, "Panel");
    // The height of 600 is provisional: the fitter below replaces it with the height the content
    // asks for.
    rect.SetSizeDelta({kPopupWidth, 600});
    rect.SetAnchoredPosition({0, kPopupRaise});
    rect.node().Add<CanvasGroup>();
    auto& fitter = rect.node().Add<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    auto& group = rect.node().Add<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: 34, 34, 118 and 34 + 22 = 56. A body 500 high
    // therefore makes a panel of 500 + 118 + 56 = 674.
    group.padding = {kFrame, kFrame, kRibbonRoom, kFrame + kFrameBase};
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = true;
    group.childForceExpandHeight = false;

    // A violet frame with an ink rim, a darker base it stands on, and a lit upper edge.
    Node& panel = rect.node();
    // Insets run left, bottom, right, top. The bottom gets -7 - 26 = -33 and the top 26 - 7 = 19,
    // which is the rim's outline moved down by 26.
    Decoration(RoundedLayer(panel, "Shadow", kPanelRadius + kRim, Palette::kShadow,
                            {-kRim, -kRim - kShadowDrop, -kRim, kShadowDrop - kRim}));
    Decoration(RoundedLayer(panel, "Rim", kPanelRadius + kRim, Palette::kInk, Vec4(-kRim)));
    Decoration(RoundedLayer(panel, "Base", kPanelRadius, Palette::kPanelShade));
    // Stops 22 above the bottom, where the base stays visible. The frame laid over it starts 12
    // below the top, leaving that strip as the lit edge.
    Decoration(RoundedLayer(panel, "Light", kPanelRadius, Palette::kPanelLight, {0, kFrameBase, 0, 0}));
    Decoration(GradientLayer(panel, "Frame", kPanelRadius - 8, Palette::kPanel, Palette::kPanelDeep,
                             {8, kFrameBase + 4, 8, 12}));
    return panel;
}

Node& BuildBody(Node& panel) {
    Image& body = GradientLayer(panel, "Body", kBodyRadius, Palette::kCream, Palette::kCreamShade);
    auto& group = body.node().Add<VerticalLayoutGroup>();
    group.padding = {kBodyPadding, kBodyPadding, kBodyPadding, kBodyPadding + 6};
    group.spacing = kBodySpacing;
    group.childAlignment = TextAnchor::UpperCenter;
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    return body.node();
}

Text& BuildRibbon(Node& panel, std::string_view titleKey, const std::string& owner) {
    UIRect& rect = UIRect::Create(panel, "Ribbon");
    // Anchored to the middle of the top edge, so the ribbon follows that edge when the panel
    // changes height. Being 150 high with its centre 14 below the edge, it rises 61 above the
    // panel and reaches 89 into the 118 of padding kept for it.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetSizeDelta(kRibbon);
    rect.SetAnchoredPosition({0, -kRibbonDrop});
    rect.node().Add<LayoutElement>().SetIgnoreLayout(true);
    const float radius = kRibbon.y * 0.36f;
    RoundedLayer(rect.node(), "Rim", radius + kRim, Palette::kInk, Vec4(-kRim));
    RoundedLayer(rect.node(), "Lip", radius, Palette::kAmberLip);
    Image& face =
        GradientLayer(rect.node(), "Face", radius, Palette::kAmberLight, Palette::kAmber, {0, kRibbonLip, 0, 0});
    RoundedLayer(face.node(), "Gloss", radius * 0.5f, Palette::kGloss,
                 {radius * 0.6f, (kRibbon.y - kRibbonLip) * 0.55f, radius * 0.6f, 8});
    UIRect& titleRect = UIRect::Create(face.node(), "Title");
    titleRect.Stretch({36, 6, 36, 2});
    auto& title = titleRect.node().Add<Text>();
    Apply(title, TextStyle::Title);
    title.refName = owner.empty() ? std::string() : owner + "/title";
    // Without a key no LocalizedText is added, and the title's words are left to the caller.
    if (!titleKey.empty()) titleRect.node().Add<LocalizedText>().SetKey(std::string(titleKey));
    return title;
}
}  // namespace

::Button* PopupLayout::CloseButton(std::string_view field) {
    // Later calls return the first button, and their `field` has no effect.
    if (_close) return _close;
    ::Button& button = MakeIconButton(*panel, "close", ButtonStyle::Close, body.RefName(field));
    auto& rect = *button.Get<UIRect>();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetAnchoredPosition(kCloseOffset);
    // Relies on MakeIconButton having given the button a LayoutElement. Ignoring layout keeps the
    // button on the corner rather than in a row of the panel.
    button.Get<LayoutElement>()->SetIgnoreLayout(true);
    _close = &button;
    return _close;
}

PopupLayout Popup(Node& root, std::string_view titleKey) {
    // A root that already has a UIRect keeps it as it is; only a newly added one is stretched.
    if (!root.Get<UIRect>()) root.Add<UIRect>().Stretch();
    root.SetLayer(Layers::kUI);
    const std::string owner = root.Name();
    Node& dim = BuildDim(root);
    Node& panel = BuildPanel(root);
    Node& body = BuildBody(panel);
    Text& title = BuildRibbon(panel, titleKey, owner);

    // It belongs on the root: hiding deactivates the transition's own node, which takes dim and
    // panel with it.
    auto& transition = root.Add<PopupTransition>();
    transition.panel = panel;
    transition.panelGroup = panel.Get<CanvasGroup>();
    transition.dimGroup = dim.Get<CanvasGroup>();

    return PopupLayout(root, dim, panel, title, Box(body, owner));
}

}  // namespace Theme

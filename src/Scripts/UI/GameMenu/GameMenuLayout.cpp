#include "Scripts/UI/GameMenu/GameMenuLayout.h"

#include <fmt/format.h>

#include "Kit/Configurations/ViewConfig.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/GameMenu/GameMenuView.h"
#include "Scripts/UI/GameMenu/ScrollRectNoDrag.h"
#include "Scripts/UI/Widgets/SafeArea.h"
#include "Scripts/UI/Widgets/WendrelButton.h"
#include "Theme/Icons.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"
#include "Theme/Size.h"
#include "Theme/TextStyle.h"

namespace {
using Theme::Palette;

constexpr const char* kOwner = "GameMenu";
/// The dark strip the tabs stand on, and how far a selected tab rises above it.
constexpr float kStripHeight = 220;
constexpr float kBarHeight = 250;
constexpr float kStripEdge = 8;
constexpr float kTabRadius = 70;
constexpr float kTabRim = 7;
constexpr float kTabInset = 14;
/// A tab's rounded foot reaches past the screen's bottom, so only its top corners show.
constexpr float kTabFoot = 90;
constexpr float kWellRadius = 60;
constexpr float kWellAlpha = 0.45f;
constexpr float kDot = 44;
constexpr Vec2 kLabelSize{320, 64};
constexpr float kLabelBottom = 18;

struct Tab {
    const char* icon;
    const char* labelKey;
};
constexpr Tab kTabs[] = {{"shop", "GameMenu.Shop"}, {"home", "GameMenu.Home"}};

/// The pager: a touch area over the whole screen with the row of panel slots, and the centre marker.
void BuildPager(Node& root, GameMenuViewRefs& refs, GameMenuView& view) {
    UIRect& pager = UIRect::Create(root, "Pager");
    pager.Stretch();
    auto& touch = pager.node().Add<Image>();
    touch.color = Vec4(0);  // unseen, but it takes the drags that start between a panel's parts
    // The pages beside the one in view lie off the column; on a window wider than the column they would show.
    pager.node().Add<RectMask>();
    UIRect& row = UIRect::Create(pager.node(), "Row");
    auto& scroll = pager.node().Add<ScrollRectNoDrag>();
    scroll.content = &row;
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.onBeginDrag.AddListener(view, [&view] { view.StartDrag(); });
    scroll.onEndDrag.AddListener(view, [&view] { view.EndDrag(); });
    refs.ScrollRectSnapModel.Panel = &row;
    for (size_t i = 0; i < std::size(kTabs); ++i)
        refs.ScrollRectSnapModel.Rects.emplace_back(&UIRect::Create(row.node(), fmt::format("Panel{}", i)));
    UIRect& centre = UIRect::Create(root, "Center");
    centre.SetSizeDelta(Vec2(1));
    refs.ScrollRectSnapModel.Center = &centre;
}

/// One tab of the bar: a raised violet tab while selected, the icon, and its name under it.
ActionButtonModel BuildTab(Node& bar, const Tab& tab, int index, const ViewConfig& config) {
    ActionButtonModel model;
    UIRect& rect = UIRect::Create(bar, fmt::format("ActionButton{}", index));
    model.LayoutElement = &rect.node().Add<LayoutElement>();
    model.LayoutElement->SetPreferredSize(config.ActionBtnDefaultSize);
    // A soft well behind the icon of a tab that has not yet been selected.
    model.ImageButonBG = &Theme::RoundedLayer(rect.node(), "Well", kWellRadius, Palette::kPanelShade,
                                              {kTabInset * 6, kTabInset * 2, kTabInset * 6, kTabInset * 5});
    model.ImageButonBG->SetAlpha(kWellAlpha);
    Image& rim = Theme::RoundedLayer(rect.node(), "TabRim", kTabRadius + kTabRim, Palette::kInk,
                                     {kTabInset - kTabRim, -kTabFoot - kTabRim, kTabInset - kTabRim, -kTabRim});
    model.ImageBgOuter = &rim;
    Image& face =
        Theme::GradientLayer(rim.node(), "TabFace", kTabRadius, Palette::kPanelLight, Palette::kPanel, Vec4(kTabRim));
    model.ImageBgInner = &face;
    rim.SetAlpha(0);
    face.SetAlpha(0);

    UIRect& iconRect = UIRect::Create(rect.node(), "Icon");
    iconRect.SetSizeDelta(Vec2(Theme::Units(Size::Large) * 0.8f));
    auto& icon = iconRect.node().Add<Theme::IconImage>();
    icon.SetIcon(tab.icon);
    icon.raycastTarget = false;
    model.IconRect = &iconRect;
    model.Icon = &icon;

    UIRect& labelRect = UIRect::Create(rect.node(), "Label");
    labelRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    labelRect.SetPivot({0.5f, 0});
    labelRect.SetSizeDelta(kLabelSize);
    labelRect.SetAnchoredPosition({0, kLabelBottom});
    auto& label = labelRect.node().Add<Text>();
    Theme::Apply(label, TextStyle::Label);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.raycastTarget = false;
    label.refName = fmt::format("{}/ActionButton[{}].Label", kOwner, index);
    labelRect.node().Add<LocalizedText>().SetKey(tab.labelKey);
    label.SetAlpha(0);
    model.Label = &label;

    auto& hit = rect.node().Add<Image>();
    hit.color = Vec4(0);
    auto& button = rect.node().Add<Button>();
    button.targetGraphic = &hit;
    button.refName = fmt::format("{}/ActionButton[{}]", kOwner, index);
    rect.node().Add<WendrelButton>();
    model.Button = &button;
    return model;
}

/// The bar along the bottom of the safe area: the dark strip and the tabs standing on it.
void BuildBar(Node& root, GameMenuViewRefs& refs, const ViewConfig& config) {
    UIRect& safe = UIRect::Create(root, "SafeArea");
    safe.Stretch();
    safe.node().Add<Widgets::SafeArea>();
    UIRect& bar = UIRect::Create(safe.node(), "BottomBar");
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetSizeDelta({0, kBarHeight});
    refs.actionBtnsContainer = &bar;
    Image& strip = Theme::GradientLayer(bar.node(), "Strip", 0, Palette::kGroove, Palette::kInk,
                                        {0, -kTabFoot, 0, kBarHeight - kStripHeight});
    strip.raycastTarget = true;  // a tap between the tabs lands on the bar, not on the panel behind it
    Theme::RoundedLayer(strip.node(), "Edge", 0, Palette::kPanelDeep, {0, kStripHeight + kTabFoot - kStripEdge, 0, 0});
    UIRect& tabs = UIRect::Create(bar.node(), "Tabs");
    tabs.Stretch();
    auto& group = tabs.node().Add<HorizontalLayoutGroup>();
    group.childAlignment = TextAnchor::LowerCenter;
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = true;
    group.childForceExpandHeight = false;
    for (int i = 0; i < int(std::size(kTabs)); ++i)
        refs.ActionButton.push_back(BuildTab(tabs.node(), kTabs[i], i, config));
    // The shop's dot, for free coins waiting; hidden until the shop says there are some.
    Image& dot = Theme::RoundedLayer(refs.ActionButton[0].IconRect->node(), "GreenDot", kDot * 0.5f, Palette::kGreen,
                                     {Theme::Units(Size::Large) * 0.8f - kDot * 0.6f,
                                      Theme::Units(Size::Large) * 0.8f - kDot * 0.6f, -kDot * 0.4f, -kDot * 0.4f});
    refs.ShopGreenDot = dot.node();
    dot.node().SetActive(false);
}
}  // namespace

GameMenuView& BuildGameMenuLayout(Node& root) {
    if (!root.Get<UIRect>()) root.Add<UIRect>();
    auto& refs = root.Add<GameMenuViewRefs>();
    auto& view = root.Add<GameMenuView>();
    refs.Menus = {Views::Shop, Views::MainMenu};
    BuildPager(root, refs, view);
    BuildBar(root, refs, GameMenuView::Configuration());
    return view;
}

void RegisterGameMenuView() {
    Catalogue::Register(std::string(kOwner), [](Node& root) { BuildGameMenuLayout(root); });
}

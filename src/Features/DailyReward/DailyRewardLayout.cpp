#include "Features/DailyReward/DailyRewardLayout.h"

#include <fmt/core.h>

#include <string>

#include "Features/DailyReward/DailyRewardItem.h"
#include "Features/DailyReward/DailyRewardView.h"
#include "Features/DailyReward/DailyRewardViewRefs.h"
#include "Kit/UIView/Views.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Box.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Popup.h"
#include "Theme/ProgressBar.h"
#include "Theme/Shapes.h"

namespace {
using Theme::Palette;
// Four slots a row fit the popup's body (784 wide) with room between them, each tall enough for the day, the
// picture, the amount, the claim button and the progress bar, none over another.
constexpr Vec2 kSlotSize{184, 376};
constexpr Vec2 kSlotSpacing{14, 22};
constexpr int kColumns = 4;
constexpr float kSlotRadius = 34;
constexpr float kSlotRim = 6;
constexpr float kIconSide = 110;
constexpr float kStateHeight = Theme::Metrics::kMinTouch;
constexpr float kStateIconSide = 72;
// As wide as the slot lets it be and a full touch high, so that the advert's mark and the word beside it stay
// readable on a narrow window.
constexpr Vec2 kClaimButton{kSlotSize.x - 12, Theme::Metrics::kMinTouch};
constexpr float kClaimLabelMargin = 14;
constexpr float kBarWidth = 150;
constexpr float kBarHeight = 30;
/// Clear of the claim button's lip above it.
constexpr float kBarGap = 18;

/// A node filling the slot's state area, holding one state's look.
Node& StatePart(Node& area, const char* name) {
    UIRect& rect = UIRect::Create(area, name);
    rect.Stretch();
    return rect.node();
}

Theme::IconImage& StateIcon(Node& part, const char* icon) {
    UIRect& rect = UIRect::Create(part, "Icon");
    rect.SetSizeDelta(Vec2(kStateIconSide));
    auto& image = rect.node().Add<Theme::IconImage>();
    image.SetIcon(icon);
    image.raycastTarget = false;
    return image;
}
}  // namespace

void BuildDailyRewardItem(Node& root, int index) {
    const std::string owner = fmt::format("DailyRewardItem[{}]", index);
    auto* rootRect = root.Get<UIRect>();
    if (!rootRect) rootRect = &root.Add<UIRect>();
    rootRect->SetSizeDelta(kSlotSize);
    Theme::RoundedLayer(root, "Rim", kSlotRadius + kSlotRim, Palette::kInk, Vec4(-kSlotRim));
    Theme::GradientLayer(root, "Face", kSlotRadius, Palette::kPanelLight, Palette::kPanel);
    auto& item = root.Add<DailyRewardItem>();

    UIRect& column = UIRect::Create(root, "Column");
    column.Stretch(Vec4(12, 16, 12, 16));
    auto& group = column.node().Add<VerticalLayoutGroup>();
    group.spacing = 8;
    group.childAlignment = TextAnchor::UpperCenter;
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = true;
    group.childForceExpandHeight = false;
    Theme::Box box(column.node(), owner);
    Theme::Box day = box.Row(0);
    Text* dayText = day.Text(TextStyle::Label, {}, "txtDay");
    dayText->SetText(Localization::Get("DailyReward.Step", index + 1));

    UIRect& iconRect = UIRect::Create(column.node(), "Icon");
    iconRect.node().Add<LayoutElement>().SetPreferredSize(Vec2(kIconSide));
    auto& icon = iconRect.node().Add<Theme::IconImage>();
    icon.raycastTarget = false;
    icon.refName = box.RefName("imgIcon");
    item.imgIcon = &icon;
    item.txtAmount = box.Text(TextStyle::Counter, {}, "txtAmount");

    UIRect& state = UIRect::Create(column.node(), "State");
    state.node().Add<LayoutElement>().SetPreferredSize({kSlotSize.x - 24, kStateHeight});
    Node& current = StatePart(state.node(), "current");
    Button& claim = Theme::MakeButton(current, "DailyReward.Claim", ButtonStyle::Advert, box.RefName("btnClaim"));
    Theme::SetButtonSize(claim, kClaimButton);
    // The button is narrow for its mark and word: the label reaches nearer its round ends than a wide button's, which
    // at this height still keeps the letters clear of the curve.
    if (Text* label = Theme::LabelOf(claim))
        label->node().Get<UIRect>()->Stretch({kClaimLabelMargin, 0, kClaimLabelMargin, 4});
    item.current = current;
    Node& claimed = StatePart(state.node(), "claimed");
    StateIcon(claimed, "check");
    item.claimed = claimed;
    Node& locked = StatePart(state.node(), "locked");
    StateIcon(locked, "lock");
    item.locked = locked;

    UIRect& barHolder = UIRect::Create(column.node(), "progressUp");
    barHolder.node().Add<LayoutElement>().SetPreferredSize({kBarWidth, kBarHeight + kBarGap});
    Theme::ProgressBar& bar = Theme::MakeProgressBar(barHolder.node(), kBarWidth, box.RefName("progressUp"));
    bar.node().Get<UIRect>()->Stretch({0, 0, 0, kBarGap});
    if (bar.label) bar.label->node().SetActive(false);
    item.progressUp = barHolder.node();
    item.progressUpFilled = &bar;
}

DailyRewardView& BuildDailyRewardLayout(Node& root) {
    root.SetName(std::string(EnumName(Views::DailyReward)));
    auto popup = Theme::Popup(root, "DailyReward.Title");
    auto& refs = root.Add<DailyRewardViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    // A large rather than hero picture keeps the tall popup clear of the currency bar above it.
    popup.body.Icon("gift", Size::Large);
    popup.body.Text(TextStyle::Body, "DailyReward.Message");

    UIRect& grid = UIRect::Create(popup.body.node(), "Slots");
    auto& layout = grid.node().Add<GridLayoutGroup>();
    layout.cellSize = kSlotSize;
    layout.spacing = kSlotSpacing;
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = kColumns;
    layout.childAlignment = TextAnchor::UpperCenter;
    refs.container = grid.node();
    // A slot is named after its place in the ladder, which is its place among the slots made before it.
    refs.dailyRewardPrefab = [](Node& slot) { BuildDailyRewardItem(slot, slot.SiblingIndex()); };
    return root.Add<DailyRewardView>();
}

void RegisterDailyRewardView() {
    Catalogue::Register(std::string(EnumName(Views::DailyReward)), [](Node& root) { BuildDailyRewardLayout(root); });
}

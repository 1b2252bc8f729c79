#include "Scripts/UI/KitViews/KitViewsLayout.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "Kit/Events/ViewEvents.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/KitViews/NotificationView.h"
#include "Scripts/UI/KitViews/RateAppView.h"
#include "Scripts/UI/KitViews/RemoveAdsView.h"
#include "Scripts/UI/KitViews/RewardsEarnView.h"
#include "Scripts/UI/Widgets/RateStarItemUI.h"
#include "Scripts/UI/Widgets/ResourceGroupUI.h"
#include "Scripts/UI/Widgets/WendrelButton.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Popup.h"

namespace {
using Theme::Palette;

constexpr int kStars = 5;
/// A star of the rating row, and the gap between stars.
constexpr float kStarSide = 136;
constexpr float kStarGap = 10;
/// How an unlit star reads: a shadow of the lit one.
constexpr float kUnlitAlpha = 0.35f;
/// The row of earned resources, and the side of each group's picture.
constexpr Vec2 kRewardRow{800, 230};
constexpr float kRewardIcon = 120;
constexpr Vec2 kRewardLabel{130, 64};
/// The picture stands in the group's upper part, its amount under it.
constexpr float kIconY = 45;
constexpr float kLabelY = -75;
/// The cross over the remove-ads picture, towards its lower right.
constexpr float kStrikeSide = 130;
constexpr Vec2 kStrikeAt{85, -75};
/// Each booster's picture, by BoosterType.
constexpr std::array<const char*, 6> kBoosterIcons{"snowflake", "hammer", "magnet", "rocket", "clock", "rocket"};

UIRect& Fixed(Node& parent, const std::string& name, Vec2 size) {
    UIRect& rect = UIRect::Create(parent, name);
    rect.SetSizeDelta(size);
    rect.node().Add<LayoutElement>().SetPreferredSize(size);
    return rect;
}

Theme::IconImage& Picture(Node& parent, const std::string& icon, Vec2 size, Vec2 at = Vec2(0)) {
    UIRect& rect = UIRect::Create(parent, "Icon " + icon);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    auto& image = rect.node().Add<Theme::IconImage>();
    image.SetIcon(icon);
    image.raycastTarget = false;
    return image;
}

/// One star: a faint star that takes the tap, and the lit star over it that fades in.
void BuildStar(Node& row, int index) {
    UIRect& rect = Fixed(row, fmt::format("Star{}", index), Vec2(kStarSide));
    auto& hit = rect.node().Add<Image>();
    hit.color = Vec4(0);
    auto& button = rect.node().Add<Button>();
    button.targetGraphic = &hit;
    button.refName = fmt::format("RateStarItemUI[{}]/selectButton", index);
    rect.node().Add<WendrelButton>();
    auto& unlit = Picture(rect.node(), "star", Vec2(kStarSide));
    unlit.color = Vec4(Vec3(Palette::kMutedInk), kUnlitAlpha);
    auto& lit = Picture(rect.node(), "star", Vec2(kStarSide));
    auto& star = rect.node().Add<RateStarItemUI>();
    star.index = index;
    star.selectButton = &button;
    star.activeState = &lit;
}

/// A group of the earned row: a picture with its amount (or a word) under it.
void BuildRewardGroup(Node& row, RewardsEarnViewRefs& refs, const std::string& icon, const char* wordKey) {
    const int index = int(refs.resourceGroups.size());
    UIRect& group = UIRect::Create(row, fmt::format("Group{}", index));
    group.SetSizeDelta({kRewardLabel.x, kRewardRow.y});
    Picture(group.node(), icon, Vec2(kRewardIcon), {0, kIconY});
    UIRect& label = UIRect::Create(group.node(), "Amount");
    label.SetSizeDelta(kRewardLabel);
    label.SetAnchoredPosition({0, kLabelY});
    auto& text = label.node().Add<Text>();
    Theme::Apply(text, wordKey ? TextStyle::Label : TextStyle::Counter);
    text.refName = fmt::format("RewardsEarn/resourceGroups[{}]", index);
    if (wordKey) label.node().Add<LocalizedText>().SetKey(wordKey);
    group.node().Add<ResourceGroupUI>().quantityText = &text;
    group.node().SetActive(false);
    refs.resourceGroups.emplace_back(&group);
}
}  // namespace

NotificationView& BuildNotificationLayout(Node& root) {
    root.SetName("Notification");
    auto popup = Theme::Popup(root, "Notification.Title");
    auto& refs = root.Add<NotificationViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    refs.localizedTitle = popup.title;
    popup.body.Icon("no-wifi", Size::Hero);
    refs.localizedDescription = popup.body.Text(TextStyle::Body, {}, "localizedDescription");
    refs.btnOk = popup.body.Button("Common.Ok", ButtonStyle::Primary, "btnOk");
    auto& view = root.Add<NotificationView>();
    refs.btnOk->onClick.AddListener(view, [&view] { view.CloseView(); });
    return view;
}

RateAppView& BuildRateAppLayout(Node& root) {
    root.SetName("RateUs");
    auto popup = Theme::Popup(root, "RateUs.Title");
    auto& refs = root.Add<RateAppViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    popup.body.Icon("trophy", Size::Hero);
    popup.body.Text(TextStyle::Body, "RateUs.Message");
    auto stars = popup.body.Row(kStarGap);
    for (int i = 0; i < kStars; ++i) BuildStar(stars.node(), i);
    refs.btnRate = popup.body.Button("RateUs.Rate", ButtonStyle::Primary, "btnRate");
    return root.Add<RateAppView>();
}

RemoveAdsView& BuildRemoveAdsLayout(Node& root) {
    root.SetName("RemoveAds");
    auto popup = Theme::Popup(root, "RemoveAds.Title");
    auto& refs = root.Add<RemoveAdsViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    // The advert struck out, as the no-connection picture strikes out its waves.
    auto* advert = popup.body.Icon("ad", Size::Hero);
    Picture(advert->node(), "close", Vec2(kStrikeSide), kStrikeAt);
    popup.body.Text(TextStyle::Heading, "RemoveAds.Heading");
    popup.body.Text(TextStyle::Body, "RemoveAds.Message");
    ::Button* shop = popup.body.Button("RemoveAds.ToShop", ButtonStyle::Primary, "btnShop");
    auto& view = root.Add<RemoveAdsView>();
    // The offer is sold in the shop: this closes the frame and opens it.
    shop->onClick.AddListener(view, [&view] {
        view.CloseView();
        EventManager::DoFireShowViewEvent({Views::Shop});
    });
    return view;
}

RewardsEarnView& BuildRewardsEarnLayout(Node& root) {
    root.SetName("RewardsEarn");
    auto popup = Theme::Popup(root, "RewardsEarn.Title");
    auto& refs = root.Add<RewardsEarnViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    popup.body.Icon("gift", Size::Hero);
    UIRect& row = Fixed(popup.body.node(), "container", kRewardRow);
    refs.container = &row;
    BuildRewardGroup(row.node(), refs, "ad", "RewardsEarn.NoAds");
    BuildRewardGroup(row.node(), refs, "coin", nullptr);
    for (const char* icon : kBoosterIcons) BuildRewardGroup(row.node(), refs, icon, nullptr);
    refs.btnOk = popup.body.Button("RewardsEarn.Claim", ButtonStyle::Primary, "btnOk");
    return root.Add<RewardsEarnView>();
}

void RegisterKitViews() {
    Catalogue::Register(std::string(EnumName(Views::Notification)), [](Node& root) { BuildNotificationLayout(root); });
    Catalogue::Register(std::string(EnumName(Views::RateUs)), [](Node& root) { BuildRateAppLayout(root); });
    Catalogue::Register(std::string(EnumName(Views::RemoveAds)), [](Node& root) { BuildRemoveAdsLayout(root); });
    Catalogue::Register(std::string(EnumName(Views::RewardsEarn)), [](Node& root) { BuildRewardsEarnLayout(root); });
}

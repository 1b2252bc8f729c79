/*
 * Builds the older menu popups in code. The popup builders share one pattern: make the popup under
 * the holder with its route, lay out a titled panel, fill the panel's body in call order and store
 * the widgets the popup works with in its public fields. Those fields are the link between this
 * layout and the popup's own code, so a widget left unstored is out of its direct reach.
 * BuildTaskItemTemplate differs in that it dresses a node handed to it, as a row to be copied.
 */
#include "Scripts/UI/Route/Popups/RouteMenuPopupsLayout.h"

#include <fmt/format.h>

#include <string>

#include "Platform/Scene/Node.h"
#include "Platform/Services/Device.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Rating/AppRating.h"
#include "Scripts/Data/IAPDataContainer.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/UI/Route/Popups/DebugPopup.h"
#include "Scripts/UI/Route/Popups/NotificationPopup.h"
#include "Scripts/UI/Route/Popups/RatePopup.h"
#include "Scripts/UI/Route/Popups/RemoveAdPopup.h"
#include "Scripts/UI/Route/Popups/ResourceEarnPopup.h"
#include "Scripts/UI/Route/Popups/SettingItemUI.h"
#include "Scripts/UI/Route/Popups/SettingPopup.h"
#include "Scripts/UI/Route/Popups/TaskItemUI.h"
#include "Scripts/UI/Route/Popups/WeeklyTaskPopup.h"
#include "Scripts/UI/Route/RoutePopupLayout.h"
#include "Scripts/UI/Route/Shop/IAPShopLayout.h"
#include "Scripts/UI/Widgets/WendrelToggle.h"
#include "Scripts/UI/Widgets/WidgetParts.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/NumberField.h"
#include "Theme/Palette.h"
#include "Theme/ProgressBar.h"
#include "Theme/Rects.h"
#include "Theme/Shapes.h"

namespace {
using namespace Theme::Metrics;
using Theme::Palette;
using Route = GameEnum::ScreenRoute;

/// The cross over the advert's picture, towards its lower right.
constexpr float kStrikeSide = 130;
constexpr Vec2 kStrikeAt{85, -75};
/// A group of the earnings row is this wide.
constexpr float kGroupWidth = 150;

constexpr float kDebugSpacing = 14;
constexpr Vec2 kWideButton{560, 100};
// Two halves and the gap between them take 2 * 272 + 14 = 558, close to the 560 of a wide button,
// so paired and single buttons share their outer edges.
constexpr Vec2 kHalfButton{272, 100};
// As large as a half button, since the field shares its row with one.
constexpr Vec2 kField{272, 100};
constexpr int kLevelDigits = 5;

/// A row of the weekly tasks spans the popup's body.
constexpr float kBodyWidth = kPopupWidth - 2 * (kFrame + kBodyPadding);
constexpr Vec2 kTaskRow{kBodyWidth, 180};
/// The rows' list, and where in it the origin that the rows are placed from sits: low, since they go up from there.
constexpr Vec2 kTaskList{kBodyWidth, 400};
// A share of the list's height, measured from the bottom: 0.135 * 400 puts the origin 54 above the
// lower edge.
constexpr float kTaskListOriginY = 0.135f;
constexpr float kTaskBarWidth = 480;
// The inset and the bar take 34 + 480 = 514 from the left, the reward box and its inset 170 + 34 =
// 204 from the right. A row narrower than 718 would make them overlap.
constexpr float kRowInset = 34;
constexpr Vec2 kRewardBox{170, 110};
constexpr float kTickSide = 110;
constexpr float kWeekBarWidth = 700;

// Both anchors are the same point of the parent, so `size` is the real size and `at` is the
// pivot's offset from that point. With anchor and pivot {1, 0.5} and an offset of {-34, 0}, the
// right edge stands 34 inside the parent's right edge, at mid height.
UIRect& Placed(Node& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 at) {
    UIRect& rect = UIRect::Create(parent, name);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}
}  // namespace

SettingPopup& BuildSettingPopup(Node& holder) {
    auto& popup = MakeRoutePopup<SettingPopup>(holder, "SettingPopup", Route::Setting);
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "Settings.Title");
    // Has to come before the loop, which uses the popup's three toggles without a null check.
    BuildSettingsBody(layout.body, popup);
    // Each switch stands on its row, which the older popup marks as one of its rows.
    for (const Handle<WendrelToggle>& toggle : {popup.turnMusicToggle, popup.turnSoundToggle, popup.vibrationToggle})
        toggle->node().Parent()->Add<SettingItemUI>();
    return popup;
}

RatePopup& BuildRatePopup(Node& holder) {
    auto& popup = MakeRoutePopup<RatePopup>(holder, "RatePopup", Route::Rate);
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "RateUs.Title");
    Theme::Box& body = layout.body;
    body.Icon("trophy", Size::Hero);
    body.Text(TextStyle::Body, "RateUs.Message");
    // The stars are named after the body's owner: for an owner called RatePopup, index 2 gives
    // RatePopup/star2.
    BuildRateStars(body, [&body](int i) { return fmt::format("{}/star{}", body.Owner(), i); });
    popup.rateButton = body.Button("RateUs.Rate", ButtonStyle::Primary, "rateButton");
    // The address ends in the running app's own identifier, so the button leads to this app's
    // page.
    popup.storePageUrl = std::string(AppRating::kStorePage) + Device::AppIdentifier();
    return popup;
}

RemoveAdPopup& BuildRemoveAdPopup(Node& holder) {
    auto& popup = MakeRoutePopup<RemoveAdPopup>(holder, "RemoveAdPopup", Route::RemoveAd);
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "RemoveAds.Title");
    Theme::Box& body = layout.body;
    // The advert struck out.
    Theme::Picture(body.Icon("ad", Size::Hero)->node(), "close", Vec2(kStrikeSide), kStrikeAt);
    body.Text(TextStyle::Heading, "RemoveAds.Heading");
    body.Text(TextStyle::Body, "RemoveAds.Message");
    // The offer is the shop's richest package that also removes the adverts.
    const auto& packages = SharedAssets::IAPData().ProductsData();
    const IAPPackageData* offer = nullptr;
    // The comparison is strict, so the first of two equally rich packages stays: of 500, 2000 and
    // 2000 coins, the second package is the offer. The pointer refers into the shared list, not to
    // a copy.
    for (const IAPPackageData& package : packages)
        if (package.IsRemoveAd() && (!offer || package.CoinQuantity() > offer->CoinQuantity())) offer = &package;
    // With no package that removes the adverts, the popup keeps its picture and texts and has no
    // buy row.
    if (offer) BuildIAPPackageRow(body, *offer, "RemoveAdPopup");
    return popup;
}

NotificationPopup& BuildNotificationPopup(Node& holder) {
    auto& popup = MakeRoutePopup<NotificationPopup>(holder, "NotificationPopup", Route::Notification);
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "RouteNotification.LivesFullTitle");
    Theme::Box& body = layout.body;
    // The popup gets the localised components rather than the plain texts, so it can give the
    // title and the description other keys later.
    popup.localizedTitle = layout.title->Get<LocalizedText>();
    body.Icon("heart", Size::Hero);
    Text* description = body.Text(TextStyle::Body, "RouteNotification.LivesFull", "localizedDescription");
    popup.localizedDescription = description->Get<LocalizedText>();
    popup.okButton = body.Button("Common.Ok", ButtonStyle::Primary, "okButton");
    return popup;
}

ResourceEarnPopup& BuildResourceEarnPopup(Node& holder) {
    auto& popup = MakeRoutePopup<ResourceEarnPopup>(holder, "ResourceEarnPopup", Route::ResourcesEarn);
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "RewardsEarn.Title", false);
    // Earnings are claimed, never dismissed: a press beside the panel would leave their coins unpaid.
    popup.isAbleToHideOnClickOutside = false;
    Theme::Box& body = layout.body;
    body.Icon("gift", Size::Hero);
    // The order of these groups is a contract with ResourceEarnPopup, which finds them by index: 0
    // the advert removal, 1 the coins, 2 and up the boosters. Reordering the row would show
    // quantities on the wrong pictures.
    popup.resourceGroups = BuildResourceRow(body.node(), "resourceGroups", "ResourceEarnPopup", kGroupWidth).groups;
    popup.okButton = body.Button("RewardsEarn.Claim", ButtonStyle::Primary, "okButton");
    return popup;
}

DebugPopup& BuildDebugPopup(Node& holder) {
    auto& popup = MakeRoutePopup<DebugPopup>(holder, "DebugPopup", Route::Debug);
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "Debug.Title");
    Theme::Box& body = layout.body;
    Theme::Box jump = body.Row(kDebugSpacing);
    // MakeNumberField returns a field with its placeholder in place; the next line relies on that
    // to localise the hint.
    popup.levelInput = &Theme::MakeNumberField(jump.node(), "levelInput", kField, kLevelDigits);
    popup.levelInput->placeholder->node().Add<LocalizedText>().SetKey("DebugPopup.Level");
    popup.debugPlayLevelButton =
        Theme::Sized(jump.Button("Debug.Play", ButtonStyle::Primary, "debugPlayLevelButton"), kHalfButton);
    Theme::Box steps = body.Row(kDebugSpacing);
    popup.debugPrevLevelButton =
        Theme::Sized(steps.Button("Debug.Prev", ButtonStyle::Neutral, "debugPrevLevelButton"), kHalfButton);
    popup.debugNextLevelButton =
        Theme::Sized(steps.Button("Debug.Next", ButtonStyle::Neutral, "debugNextLevelButton"), kHalfButton);
    popup.debugWinLevelButton =
        Theme::Sized(body.Button("Debug.Win", ButtonStyle::Primary, "debugWinLevelButton"), kWideButton);
    popup.debugAdsButton = Theme::Sized(body.Button({}, ButtonStyle::Advert, "debugAdsButton"), kWideButton);
    // The label is handed over beside the button, so the popup can change the caption itself.
    popup.debugAdsText = Theme::LabelOf(*popup.debugAdsButton);
    Theme::Box gifts = body.Row(kDebugSpacing);
    popup.debugAddBoostersButton =
        Theme::Sized(gifts.Button("DebugPopup.Boosters", ButtonStyle::Booster, "debugAddBoostersButton"), kHalfButton);
    popup.debugAddCoinButton =
        Theme::Sized(gifts.Button("DebugPopup.Coins", ButtonStyle::Booster, "debugAddCoinButton"), kHalfButton);
    return popup;
}

WeeklyTaskPopup& BuildWeeklyTaskPopup(Node& holder, GameTaskManager* manager) {
    auto& popup = MakeRoutePopup<WeeklyTaskPopup>(holder, "WeeklyTaskPopup", Route::WeeklyTask);
    // Stored as given: a null manager is not caught here and reaches the popup as null.
    popup.gameTaskManager = manager;
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "WeeklyTasks.Title");
    Theme::Box& body = layout.body;
    body.Icon("chest", Size::Large);
    Theme::Box ends = body.Row(12);
    ends.Icon("clock", Size::Small);
    ends.Text(TextStyle::Label, "WeeklyTasks.EndsIn");
    popup.remainingTime = ends.Text(TextStyle::Counter, {}, "remainingTime");
    // A fixed preferred width keeps the clock and the label from shifting as the remaining time
    // changes its length.
    popup.remainingTime->node().Add<LayoutElement>().SetPreferredWidth(220);
    popup.progressBarFill = &Theme::MakeProgressBar(body.node(), kWeekBarWidth, body.RefName("progressBarFill"));
    UIRect& list = Theme::Fixed(body.node(), "TaskList", kTaskList);
    UIRect& origin = UIRect::Create(list.node(), "taskContainer");
    origin.SetAnchors({0.5f, kTaskListOriginY}, {0.5f, kTaskListOriginY});
    // The anchors coincide, so this is the real size: as wide as a row and without height. The
    // origin's top, centre and bottom are thus one line, and its pivot does not shift the rows
    // vertically.
    origin.SetSizeDelta({kTaskRow.x, 0});
    popup.taskContainer = &origin;
    return popup;
}

void BuildTaskItemTemplate(Node& root) {
    root.SetLayer(Layers::kUI);
    auto& rect = root.Add<UIRect>();
    rect.SetSizeDelta(kTaskRow);
    auto& row = root.Add<TaskItemUI>();
    row.container = &rect;
    // The negative inset lets the rim stand out by kRim on the four sides, and its radius grows by
    // the same amount so that the corners stay concentric. It is made before the face to lie
    // behind it.
    Theme::RoundedLayer(root, "Rim", 44 + kRim, Palette::kInk, Vec4(-kRim));
    Theme::GradientLayer(root, "Face", 44, Palette::kPanelLight, Palette::kPanel);

    // Hung from the top left corner, the words cover 18 to 88 below the row's top. In a row 180
    // high that leaves 92 below them; the bar starts 26 above the bottom, so it has room for a
    // height of up to 66.
    UIRect& words = Placed(root, "Description", {0, 1}, {0, 1}, {kTaskBarWidth, 70}, {kRowInset, -18});
    auto& description = words.node().Add<Text>();
    Theme::Apply(description, TextStyle::Label);
    description.SetAlignment(TextAnchor::MiddleLeft);
    row.localizedDescriptionText = &words.node().Add<LocalizedText>();

    UIRect& bar = Placed(root, "Bar", {0, 0}, {0, 0}, {kTaskBarWidth, kBarHeight}, {kRowInset, 26});
    Theme::ProgressBar& progress = Theme::MakeProgressBar(bar.node(), kTaskBarWidth);
    // The bar fills the placed rectangle, which alone decides its position and size.
    progress.Get<UIRect>()->Stretch();
    row.progressBarFill = &progress;
    row.progressText = progress.label;

    UIRect& reward = Placed(root, "Reward", {1, 0.5f}, {1, 0.5f}, kRewardBox, {-kRowInset, 0});
    Theme::Box rewardRow(reward.node(), "TaskItemUI");
    Theme::Box line = rewardRow.Row(8);
    // Stretched to the reward box, so the coin and the amount are laid out within its 170 by 110.
    line.node().Get<UIRect>()->Stretch();
    line.Icon("coin", Size::Small);
    row.rewardText = line.Text(TextStyle::Counter);
    row.rewardContainer = &reward;

    // The tick takes the reward's place: the box's centre is 34 + 170 / 2 = 119 from the right
    // edge, the tick's 34 + 30 + 110 / 2 = 119. A change to one width or inset needs a matching
    // change to the other.
    UIRect& tick = Placed(root, "Done", {1, 0.5f}, {1, 0.5f}, Vec2(kTickSide), {-kRowInset - 30, 0});
    auto& mark = tick.node().Add<Theme::IconImage>();
    mark.SetIcon("check");
    // The mark is only a picture, so presses pass through it.
    mark.raycastTarget = false;
    // A fresh copy of the row starts as a task not yet done.
    tick.node().SetActive(false);
    row.doneTick = &tick;
}

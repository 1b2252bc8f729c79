#include "Scripts/UI/Route/Popups/RouteMenuPopupsLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Scene/Node.h"
#include "Platform/Services/Device.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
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
#include "Scripts/UI/Widgets/RateStarItemUI.h"
#include "Scripts/UI/Widgets/ResourceGroupUI.h"
#include "Scripts/UI/Widgets/WendrelButton.h"
#include "Scripts/UI/Widgets/WendrelToggle.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/ProgressBar.h"
#include "Theme/Shapes.h"
#include "Theme/Switch.h"

namespace {
using namespace Theme::Metrics;
using Theme::Palette;
using Route = GameEnum::ScreenRoute;

/// A popup node under the holder, named after its class, with the popup on it.
template <class Popup>
Popup& MakePopup(Node& holder, const char* name, Route route) {
    UIRect& rect = UIRect::Create(holder, name);
    rect.Stretch();
    auto& popup = rect.node().Add<Popup>();
    popup.route = route;
    return popup;
}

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

// Settings -----------------------------------------------------------------------------------------------------------

constexpr float kSettingLabelWidth = 330;
constexpr Vec2 kLanguageButton{300, kMinTouch};
constexpr float kLanguageLabelWidth = 250;
constexpr Vec2 kListButton{480, kMinTouch};
constexpr float kListSpacing = 14;
constexpr float kListPadding = 30;
constexpr float kListGap = 12;
constexpr float kListWidth = 600;
constexpr float kCheckSide = 64;

/// A row of a setting: its icon, its name and its switch.
Handle<WendrelToggle> SettingRow(Theme::Box& body, std::string_view icon, std::string_view key,
                                 std::string_view field) {
    Theme::Box row = body.Row(kRowSpacing);
    row.Icon(icon, Size::Medium);
    row.Text(TextStyle::Body, key)->node().Add<LayoutElement>().SetPreferredWidth(kSettingLabelWidth);
    Theme::SwitchParts parts = Theme::MakeSwitch(row.node(), row.RefName(field));
    auto& toggle = parts.button->node().Add<WendrelToggle>();
    toggle.activeBackground = parts.on;
    toggle.inactiveBackground = parts.off;
    toggle.icon = parts.knob;
    toggle.switchButton = parts.button;
    row.node().Add<SettingItemUI>();
    return &toggle;
}

/// The languages, each in its own name, a check beside the one in use. The list stands above its row, out of the
/// body's layout, so that opening it covers the switches instead of stretching the popup.
void BuildLanguageList(Theme::Box& row, SettingPopup& popup) {
    Theme::Box list = row.Card();
    list.node().Get<VerticalLayoutGroup>()->spacing = kListSpacing;
    list.node().Add<LayoutElement>().SetIgnoreLayout(true);
    const float count = float(GameConstants::AvailableLanguages.size());
    const float height = count * kMinTouch + (count - 1) * kListSpacing + 2 * kListPadding + kFrameBase * 0.5f;
    UIRect& rect = *list.node().Get<UIRect>();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({kListWidth, height});
    rect.SetAnchoredPosition({0, kListGap});
    popup.chooseLanguageContainer = &rect;
    popup.chooseLanguageContainerCanvasGroup = &list.node().Add<CanvasGroup>();
    for (std::string_view language : GameConstants::AvailableLanguages) {
        const std::string name(language);
        ::Button* button = list.Button("Settings.Language." + name, ButtonStyle::Neutral, "language" + name);
        Theme::SetButtonSize(*button, kListButton);
        popup.chooseLanguageButtons.emplace_back(button);
        UIRect& check = UIRect::Create(button->node(), "Check");
        check.node().Add<LayoutElement>().SetIgnoreLayout(true);
        check.SetAnchors({1, 0.5f}, {1, 0.5f});
        check.SetSizeDelta(Vec2(kCheckSide));
        check.SetAnchoredPosition({-kCheckSide * 0.75f, kButtonLip * 0.5f});
        auto& mark = check.node().Add<Theme::IconImage>();
        mark.SetIcon("check");
        mark.raycastTarget = false;
        popup.chooseLanguageButtonBackground.emplace_back(&mark);
    }
}

// Rating ------------------------------------------------------------------------------------------------------------

constexpr int kStars = 5;
constexpr float kStarSide = 136;
constexpr float kStarGap = 10;
/// An unlit star reads as a shadow of the lit one.
constexpr float kUnlitAlpha = 0.35f;

/// One star: a faint star that takes the tap, and the lit star over it that fades in.
void BuildStar(Node& row, const std::string& owner, int index) {
    UIRect& rect = Fixed(row, fmt::format("Star{}", index), Vec2(kStarSide));
    auto& hit = rect.node().Add<Image>();
    hit.color = Vec4(0);
    auto& button = rect.node().Add<Button>();
    button.targetGraphic = &hit;
    button.refName = fmt::format("{}/star{}", owner, index);
    rect.node().Add<WendrelButton>();
    Picture(rect.node(), "star", Vec2(kStarSide)).color = Vec4(Vec3(Palette::kMutedInk), kUnlitAlpha);
    auto& lit = Picture(rect.node(), "star", Vec2(kStarSide));
    auto& star = rect.node().Add<RateStarItemUI>();
    star.index = index;
    star.selectButton = &button;
    star.activeState = &lit;
}

// Earnings ----------------------------------------------------------------------------------------------------------

constexpr Vec2 kGroupRow{800, 230};
constexpr float kGroupIcon = 120;
constexpr Vec2 kGroupLabel{150, 64};
constexpr float kGroupIconY = 45;
constexpr float kGroupLabelY = -75;
constexpr float kStrikeSide = 130;
constexpr Vec2 kStrikeAt{85, -75};
/// Each booster's picture, by BoosterType.
constexpr std::array<const char*, 6> kBoosterIcons{"snowflake", "hammer", "magnet", "rocket", "clock", "rocket"};

/// A group of the earnings row: a picture with its amount (or a word) under it.
void BuildResourceGroup(Node& row, ResourceEarnPopup& popup, const std::string& icon, const char* wordKey) {
    const int index = int(popup.resourceGroups.size());
    UIRect& group = UIRect::Create(row, fmt::format("Group{}", index));
    group.SetSizeDelta({kGroupLabel.x, kGroupRow.y});
    Picture(group.node(), icon, Vec2(kGroupIcon), {0, kGroupIconY});
    UIRect& label = UIRect::Create(group.node(), "Amount");
    label.SetSizeDelta(kGroupLabel);
    label.SetAnchoredPosition({0, kGroupLabelY});
    auto& text = label.node().Add<Text>();
    Theme::Apply(text, wordKey ? TextStyle::Label : TextStyle::Counter);
    text.refName = fmt::format("ResourceEarnPopup/resourceGroups[{}]", index);
    if (wordKey) label.node().Add<LocalizedText>().SetKey(wordKey);
    group.node().Add<ResourceGroupUI>().quantityText = &text;
    group.node().SetActive(false);
    popup.resourceGroups.emplace_back(&group);
}

// Debug -------------------------------------------------------------------------------------------------------------

constexpr float kDebugSpacing = 14;
constexpr Vec2 kWideButton{560, 100};
constexpr Vec2 kHalfButton{272, 100};
constexpr Vec2 kField{272, 100};

::Button* Sized(::Button* button, Vec2 size) {
    Theme::SetButtonSize(*button, size);
    return button;
}

/// A cream field with a dark number in it, where a level is typed.
InputField& LevelField(Theme::Box& row) {
    UIRect& rect = Fixed(row.node(), "levelInput", kField);
    Node& well = Theme::RoundedLayer(rect.node(), "Field", 24, Palette::kInk).node();
    UIRect& shown = UIRect::Create(well, "Text");
    shown.Stretch();
    auto& text = shown.node().Add<Text>();
    Theme::Apply(text, TextStyle::Counter);
    UIRect& hint = UIRect::Create(well, "Placeholder");
    hint.Stretch();
    auto& placeholder = hint.node().Add<Text>();
    Theme::Apply(placeholder, TextStyle::Counter);
    hint.node().Add<LocalizedText>().SetKey("DebugPopup.Level");
    placeholder.color.a = 0.45f;
    auto& field = well.Add<InputField>();
    field.textComponent = &text;
    field.placeholder = &placeholder;
    field.contentType = InputField::ContentType::IntegerNumber;
    field.characterLimit = 5;
    return field;
}

// Weekly tasks -----------------------------------------------------------------------------------------------------

/// A row spans the popup's body.
constexpr float kBodyWidth = kPopupWidth - 2 * (kFrame + kBodyPadding);
constexpr Vec2 kTaskRow{kBodyWidth, 180};
/// The rows' list, and where in it the origin that the rows are placed from sits: low, since they go up from there.
constexpr Vec2 kTaskList{kBodyWidth, 400};
constexpr float kTaskListOriginY = 0.135f;
constexpr float kTaskBarWidth = 480;
constexpr float kRowInset = 34;
constexpr Vec2 kRewardBox{170, 110};
constexpr float kTickSide = 110;
constexpr float kWeekBarWidth = 700;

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
    auto& popup = MakePopup<SettingPopup>(holder, "SettingPopup", Route::Setting);
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "Settings.Title");
    Theme::Box& body = layout.body;
    body.Icon("settings", Size::Large);
    popup.turnMusicToggle = SettingRow(body, "music", "Pause.Music", "turnMusicToggle");
    popup.turnSoundToggle = SettingRow(body, "sound", "Pause.Sound", "turnSoundToggle");
    popup.vibrationToggle = SettingRow(body, "vibrate", "Pause.Vibration", "vibrationToggle");
    Theme::Box language = body.Row(kRowSpacing);
    language.Icon("globe", Size::Medium);
    language.Text(TextStyle::Body, "Settings.Language")
        ->node()
        .Add<LayoutElement>()
        .SetPreferredWidth(kLanguageLabelWidth);
    popup.openLanguageDropdownButton =
        language.Button("Settings.Language.English", ButtonStyle::Neutral, "openLanguageDropdownButton");
    Theme::SetButtonSize(*popup.openLanguageDropdownButton, kLanguageButton);
    BuildLanguageList(language, popup);
    popup.rateButton = body.Button("Settings.Rate", ButtonStyle::Primary, "rateButton");
    return popup;
}

RatePopup& BuildRatePopup(Node& holder) {
    auto& popup = MakePopup<RatePopup>(holder, "RatePopup", Route::Rate);
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "RateUs.Title");
    Theme::Box& body = layout.body;
    body.Icon("trophy", Size::Hero);
    body.Text(TextStyle::Body, "RateUs.Message");
    Theme::Box stars = body.Row(kStarGap);
    for (int i = 0; i < kStars; ++i) BuildStar(stars.node(), body.Owner(), i);
    popup.rateButton = body.Button("RateUs.Rate", ButtonStyle::Primary, "rateButton");
    popup.storePageUrl = std::string(AppRating::kStorePage) + Device::AppIdentifier();
    return popup;
}

RemoveAdPopup& BuildRemoveAdPopup(Node& holder) {
    auto& popup = MakePopup<RemoveAdPopup>(holder, "RemoveAdPopup", Route::RemoveAd);
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "RemoveAds.Title");
    Theme::Box& body = layout.body;
    // The advert struck out.
    Picture(body.Icon("ad", Size::Hero)->node(), "close", Vec2(kStrikeSide), kStrikeAt);
    body.Text(TextStyle::Heading, "RemoveAds.Heading");
    body.Text(TextStyle::Body, "RemoveAds.Message");
    // The offer is the shop's richest package that also removes the adverts.
    const auto& packages = SharedAssets::IAPData().ProductsData();
    const IAPPackageData* offer = nullptr;
    for (const IAPPackageData& package : packages)
        if (package.IsRemoveAd() && (!offer || package.CoinQuantity() > offer->CoinQuantity())) offer = &package;
    if (offer) BuildIAPPackageRow(body, *offer, "RemoveAdPopup");
    return popup;
}

NotificationPopup& BuildNotificationPopup(Node& holder) {
    auto& popup = MakePopup<NotificationPopup>(holder, "NotificationPopup", Route::Notification);
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "RouteNotification.LivesFullTitle");
    Theme::Box& body = layout.body;
    popup.localizedTitle = layout.title->Get<LocalizedText>();
    body.Icon("heart", Size::Hero);
    Text* description = body.Text(TextStyle::Body, "RouteNotification.LivesFull", "localizedDescription");
    popup.localizedDescription = description->Get<LocalizedText>();
    popup.okButton = body.Button("Common.Ok", ButtonStyle::Primary, "okButton");
    return popup;
}

ResourceEarnPopup& BuildResourceEarnPopup(Node& holder) {
    auto& popup = MakePopup<ResourceEarnPopup>(holder, "ResourceEarnPopup", Route::ResourcesEarn);
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "RewardsEarn.Title", false);
    // Earnings are claimed, never dismissed: a press beside the panel would leave their coins unpaid.
    popup.isAbleToHideOnClickOutside = false;
    Theme::Box& body = layout.body;
    body.Icon("gift", Size::Hero);
    UIRect& row = Fixed(body.node(), "resourceGroups", kGroupRow);
    BuildResourceGroup(row.node(), popup, "ad", "RewardsEarn.NoAds");
    BuildResourceGroup(row.node(), popup, "coin", nullptr);
    for (const char* icon : kBoosterIcons) BuildResourceGroup(row.node(), popup, icon, nullptr);
    popup.okButton = body.Button("RewardsEarn.Claim", ButtonStyle::Primary, "okButton");
    return popup;
}

DebugPopup& BuildDebugPopup(Node& holder) {
    auto& popup = MakePopup<DebugPopup>(holder, "DebugPopup", Route::Debug);
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "Debug.Title");
    Theme::Box& body = layout.body;
    Theme::Box jump = body.Row(kDebugSpacing);
    popup.levelInput = &LevelField(jump);
    popup.debugPlayLevelButton =
        Sized(jump.Button("Debug.Play", ButtonStyle::Primary, "debugPlayLevelButton"), kHalfButton);
    Theme::Box steps = body.Row(kDebugSpacing);
    popup.debugPrevLevelButton =
        Sized(steps.Button("Debug.Prev", ButtonStyle::Neutral, "debugPrevLevelButton"), kHalfButton);
    popup.debugNextLevelButton =
        Sized(steps.Button("Debug.Next", ButtonStyle::Neutral, "debugNextLevelButton"), kHalfButton);
    popup.debugWinLevelButton =
        Sized(body.Button("Debug.Win", ButtonStyle::Primary, "debugWinLevelButton"), kWideButton);
    popup.debugAdsButton = Sized(body.Button({}, ButtonStyle::Advert, "debugAdsButton"), kWideButton);
    popup.debugAdsText = Theme::LabelOf(*popup.debugAdsButton);
    Theme::Box gifts = body.Row(kDebugSpacing);
    popup.debugAddBoostersButton =
        Sized(gifts.Button("DebugPopup.Boosters", ButtonStyle::Booster, "debugAddBoostersButton"), kHalfButton);
    popup.debugAddCoinButton =
        Sized(gifts.Button("DebugPopup.Coins", ButtonStyle::Booster, "debugAddCoinButton"), kHalfButton);
    return popup;
}

WeeklyTaskPopup& BuildWeeklyTaskPopup(Node& holder, GameTaskManager* manager) {
    auto& popup = MakePopup<WeeklyTaskPopup>(holder, "WeeklyTaskPopup", Route::WeeklyTask);
    popup.gameTaskManager = manager;
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "WeeklyTasks.Title");
    Theme::Box& body = layout.body;
    body.Icon("chest", Size::Large);
    Theme::Box ends = body.Row(12);
    ends.Icon("clock", Size::Small);
    ends.Text(TextStyle::Label, "WeeklyTasks.EndsIn");
    popup.remainingTime = ends.Text(TextStyle::Counter, {}, "remainingTime");
    popup.remainingTime->node().Add<LayoutElement>().SetPreferredWidth(220);
    popup.progressBarFill = &Theme::MakeProgressBar(body.node(), kWeekBarWidth, body.RefName("progressBarFill"));
    UIRect& list = Fixed(body.node(), "TaskList", kTaskList);
    UIRect& origin = UIRect::Create(list.node(), "taskContainer");
    origin.SetAnchors({0.5f, kTaskListOriginY}, {0.5f, kTaskListOriginY});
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
    Theme::RoundedLayer(root, "Rim", 44 + kRim, Palette::kInk, Vec4(-kRim));
    Theme::GradientLayer(root, "Face", 44, Palette::kPanelLight, Palette::kPanel);

    UIRect& words = Placed(root, "Description", {0, 1}, {0, 1}, {kTaskBarWidth, 70}, {kRowInset, -18});
    auto& description = words.node().Add<Text>();
    Theme::Apply(description, TextStyle::Label);
    description.SetAlignment(TextAnchor::MiddleLeft);
    row.localizedDescriptionText = &words.node().Add<LocalizedText>();

    UIRect& bar = Placed(root, "Bar", {0, 0}, {0, 0}, {kTaskBarWidth, kBarHeight}, {kRowInset, 26});
    Theme::ProgressBar& progress = Theme::MakeProgressBar(bar.node(), kTaskBarWidth);
    progress.Get<UIRect>()->Stretch();
    row.progressBarFill = &progress;
    row.progressText = progress.label;

    UIRect& reward = Placed(root, "Reward", {1, 0.5f}, {1, 0.5f}, kRewardBox, {-kRowInset, 0});
    Theme::Box rewardRow(reward.node(), "TaskItemUI");
    Theme::Box line = rewardRow.Row(8);
    line.node().Get<UIRect>()->Stretch();
    line.Icon("coin", Size::Small);
    row.rewardText = line.Text(TextStyle::Counter);
    row.rewardContainer = &reward;

    UIRect& tick = Placed(root, "Done", {1, 0.5f}, {1, 0.5f}, Vec2(kTickSide), {-kRowInset - 30, 0});
    auto& mark = tick.node().Add<Theme::IconImage>();
    mark.SetIcon("check");
    mark.raycastTarget = false;
    tick.node().SetActive(false);
    row.doneTick = &tick;
}

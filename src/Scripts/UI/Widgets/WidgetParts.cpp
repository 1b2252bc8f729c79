/*
 * Builds the settings body, the rating stars and the row of earnings as node trees, and hands the
 * settings and earnings parts back for the views to drive. SettingRow makes one switch row;
 * BuildSettingsBody stacks three of them, then the language row with its floating list and the
 * rating button. The returned vectors follow the order of the language and booster tables, so
 * callers can match parts by index.
 */
#include "Scripts/UI/Widgets/WidgetParts.h"

#include <fmt/format.h>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/Widgets/RateStarItemUI.h"
#include "Scripts/UI/Widgets/ResourceGroupUI.h"
#include "Scripts/UI/Widgets/WendrelButton.h"
#include "Scripts/UI/Widgets/WendrelToggle.h"
#include "Theme/Box.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Rects.h"
#include "Theme/Switch.h"

namespace {
using namespace Theme::Metrics;
using Theme::Palette;

// A setting's name takes this much of its row, so that the switches of a column stand in line.
constexpr float kSettingLabelWidth = 330;
// The language button beside its label, and the list that unfolds upward from it over the switches.
constexpr Vec2 kLanguageButton{300, kMinTouch};
constexpr float kLanguageLabelWidth = 250;
constexpr Vec2 kListButton{480, kMinTouch};
constexpr float kListSpacing = 14;
constexpr float kListPadding = 30;
constexpr float kListGap = 12;
constexpr float kListWidth = 600;
constexpr float kCheckSide = 64;

constexpr int kStars = 5;
constexpr float kStarSide = 136;
constexpr float kStarGap = 10;
// An unlit star reads as a shadow of the lit one.
constexpr float kUnlitAlpha = 0.35f;

// The row of earnings; each group's picture stands in its upper part, its amount under it.
constexpr Vec2 kResourceRow{800, 230};
constexpr float kResourceIcon = 120;
// The picture's 120 and the amount's 64 together take 184 of the row's 230.
constexpr float kAmountHeight = 64;
constexpr float kIconY = 45;
constexpr float kAmountY = -75;

// Hangs the list on the language row itself, so it moves with that row. Buttons and checks are
// pushed in step, so checks[i] belongs to languageButtons[i] and to AvailableLanguages[i].
void BuildLanguageList(Theme::Box& row, SettingsParts& parts) {
    Theme::Box list = row.Card();
    list.node().Get<VerticalLayoutGroup>()->spacing = kListSpacing;
    list.node().Add<LayoutElement>().SetIgnoreLayout(true);
    const float count = float(GameConstants::AvailableLanguages.size());
    // Outside the row's layout the card needs its size set by hand: three languages give 3 x
    // kMinTouch + 2 x 14 + 2 x 30, plus half of kFrameBase. The count is a float, so taking 1 from
    // an empty list's 0 gives -1 and doesn't wrap round.
    const float height = count * kMinTouch + (count - 1) * kListSpacing + 2 * kListPadding + kFrameBase * 0.5f;
    UIRect& rect = *list.node().Get<UIRect>();
    // The card's bottom middle is pinned to the row's top middle and raised by 12, so a longer
    // list grows upward.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({kListWidth, height});
    rect.SetAnchoredPosition({0, kListGap});
    parts.languageList = &rect;
    parts.languageListGroup = &list.node().Add<CanvasGroup>();
    for (std::string_view language : GameConstants::AvailableLanguages) {
        const std::string name(language);
        ::Button* button = list.Button("Settings.Language." + name, ButtonStyle::Neutral, "language" + name);
        Theme::SetButtonSize(*button, kListButton);
        parts.languageButtons.emplace_back(button);
        UIRect& check = UIRect::Create(button->node(), "Check");
        // Keeps the button's own layout from placing the mark, which is pinned to the right edge
        // instead, 64 x 0.75 = 48 inward.
        check.node().Add<LayoutElement>().SetIgnoreLayout(true);
        check.SetAnchors({1, 0.5f}, {1, 0.5f});
        check.SetSizeDelta(Vec2(kCheckSide));
        check.SetAnchoredPosition({-kCheckSide * 0.75f, kButtonLip * 0.5f});
        auto& mark = check.node().Add<Theme::IconImage>();
        mark.SetIcon("check");
        // Lets a tap on the mark through to the button under it.
        mark.raycastTarget = false;
        parts.checks.emplace_back(&mark);
    }
}

void BuildRateStar(Node& row, int index, std::string refName) {
    UIRect& rect = Theme::Fixed(row, fmt::format("Star{}", index), Vec2(kStarSide));
    auto& hit = rect.node().Add<Image>();
    // Invisible, yet it gives the button a graphic over the star's whole square.
    hit.color = Vec4(0);
    auto& button = rect.node().Add<Button>();
    button.targetGraphic = &hit;
    button.refName = std::move(refName);
    rect.node().Add<WendrelButton>();
    // The faint star is made before the lit one, which lies over it and covers it when fully
    // shown.
    Theme::Picture(rect.node(), "star", Vec2(kStarSide)).color = Vec4(Vec3(Palette::kMutedInk), kUnlitAlpha);
    auto& lit = Theme::Picture(rect.node(), "star", Vec2(kStarSide));
    auto& star = rect.node().Add<RateStarItemUI>();
    star.index = index;
    star.selectButton = &button;
    star.activeState = &lit;
}

UIRect& BuildResourceGroup(Node& row, int index, const std::string& icon, const char* wordKey, float width,
                           std::string refName) {
    UIRect& group = UIRect::Create(row, fmt::format("Group{}", index));
    group.SetSizeDelta({width, kResourceRow.y});
    Theme::Picture(group.node(), icon, Vec2(kResourceIcon), {0, kIconY});
    UIRect& label = UIRect::Create(group.node(), "Amount");
    label.SetSizeDelta({width, kAmountHeight});
    label.SetAnchoredPosition({0, kAmountY});
    auto& text = label.node().Add<Text>();
    // A null `wordKey` makes a counter whose text isn't set here; a key makes a translated word in
    // the label style.
    Theme::Apply(text, wordKey ? TextStyle::Label : TextStyle::Counter);
    text.refName = std::move(refName);
    if (wordKey) label.node().Add<LocalizedText>().SetKey(wordKey);
    group.node().Add<ResourceGroupUI>().quantityText = &text;
    group.node().SetActive(false);
    return group;
}
}  // namespace

Handle<WendrelToggle> SettingRow(Theme::Box& box, std::string_view icon, std::string_view key, std::string_view field) {
    Theme::Box row = box.Row(kRowSpacing);
    row.Icon(icon, Size::Medium);
    row.Text(TextStyle::Body, key)->node().Add<LayoutElement>().SetPreferredWidth(kSettingLabelWidth);
    Theme::SwitchParts parts = Theme::MakeSwitch(row.node(), row.RefName(field));
    // The toggle subscribes to switchButton once, in OnStart, so its parts have to be filled in
    // before that runs.
    auto& toggle = parts.button->node().Add<WendrelToggle>();
    toggle.activeBackground = parts.on;
    toggle.inactiveBackground = parts.off;
    toggle.icon = parts.knob;
    toggle.switchButton = parts.button;
    return &toggle;
}

SettingsParts BuildSettingsBody(Theme::Box& body) {
    SettingsParts parts;
    body.Icon("settings", Size::Large);
    parts.music = SettingRow(body, "music", "Pause.Music", "turnMusicToggle");
    parts.sound = SettingRow(body, "sound", "Pause.Sound", "turnSoundToggle");
    parts.vibration = SettingRow(body, "vibrate", "Pause.Vibration", "vibrationToggle");
    Theme::Box row = body.Row(kRowSpacing);
    row.Icon("globe", Size::Medium);
    row.Text(TextStyle::Body, "Settings.Language")->node().Add<LayoutElement>().SetPreferredWidth(kLanguageLabelWidth);
    parts.languageButton = row.Button("Settings.Language.English", ButtonStyle::Neutral, "openLanguageDropdownButton");
    Theme::SetButtonSize(*parts.languageButton, kLanguageButton);
    // Comes after the row exists, since the list takes its place from the row and not from the
    // body.
    BuildLanguageList(row, parts);
    parts.rateButton = body.Button("Settings.Rate", ButtonStyle::Primary, "rateButton");
    return parts;
}

void BuildRateStars(Theme::Box& body, const std::function<std::string(int)>& refNameOf) {
    Theme::Box stars = body.Row(kStarGap);
    // `refNameOf` must hold a function: it is called once for each place, 0 to 4, and an empty one
    // throws.
    for (int i = 0; i < kStars; ++i) BuildRateStar(stars.node(), i, refNameOf(i));
}

ResourceRowParts BuildResourceRow(Node& body, std::string name, std::string_view owner, float groupWidth) {
    ResourceRowParts parts;
    parts.row = &Theme::Fixed(body, std::move(name), kResourceRow);
    auto add = [&](const std::string& icon, const char* wordKey) {
        // The index is the size before the group is added, so names and places agree: the word is
        // 0, the coins 1, and a booster stands at its type plus 2, which puts the magnet, type 2,
        // at resourceGroups[4].
        const int index = int(parts.groups.size());
        parts.groups.emplace_back(&BuildResourceGroup(parts.row->node(), index, icon, wordKey, groupWidth,
                                                      fmt::format("{}/resourceGroups[{}]", owner, index)));
    };
    add("ad", "RewardsEarn.NoAds");
    add("coin", nullptr);
    for (const char* icon : kBoosterIcons) add(icon, nullptr);
    return parts;
}

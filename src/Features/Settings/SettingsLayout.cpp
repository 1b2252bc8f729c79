#include "Features/Settings/SettingsLayout.h"

#include <string>

#include "Features/Settings/SettingsView.h"
#include "Kit/Configurations/GameConstants.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/Widgets/WendrelToggle.h"
#include "Theme/Box.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Popup.h"
#include "Theme/Switch.h"

namespace {
using namespace Theme::Metrics;
constexpr const char* kOwner = "Settings";
constexpr float kLabelWidth = 330;
// The language button beside its label, and the list that unfolds upward from it over the switches.
constexpr Vec2 kLanguageButton{300, kMinTouch};
constexpr float kLanguageLabelWidth = 250;
constexpr Vec2 kListButton{480, kMinTouch};
constexpr float kListSpacing = 14;
constexpr float kListPadding = 30;
constexpr float kListGap = 12;
constexpr float kListWidth = 600;
constexpr float kCheckSide = 64;

/// A row of a setting: its icon, its name and its switch.
Handle<WendrelToggle> SettingRow(Theme::Box& box, std::string_view icon, std::string_view key, std::string_view field) {
    Theme::Box row = box.Row(kRowSpacing);
    row.Icon(icon, Size::Medium);
    Text* label = row.Text(TextStyle::Body, key);
    label->node().Add<LayoutElement>().SetPreferredWidth(kLabelWidth);
    Theme::SwitchParts parts = Theme::MakeSwitch(row.node(), row.RefName(field));
    auto& toggle = parts.button->node().Add<WendrelToggle>();
    toggle.activeBackground = parts.on;
    toggle.inactiveBackground = parts.off;
    toggle.icon = parts.knob;
    toggle.switchButton = parts.button;
    return &toggle;
}

/// The list of languages, each in its own name, a check beside the one in use. It stands above `row`, out of the
/// body's layout, so that opening it covers the switches instead of stretching the popup.
void BuildLanguageList(Theme::Box& row, SettingsViewRefs& refs) {
    Theme::Box list = row.Card();
    auto& group = *list.node().Get<VerticalLayoutGroup>();
    group.spacing = kListSpacing;
    list.node().Add<LayoutElement>().SetIgnoreLayout(true);
    const float count = float(GameConstants::AvailableLanguages.size());
    const float height = count * kMinTouch + (count - 1) * kListSpacing + 2 * kListPadding + kFrameBase * 0.5f;
    UIRect& rect = *list.node().Get<UIRect>();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({kListWidth, height});
    rect.SetAnchoredPosition({0, kListGap});
    refs.chooseLanguageContainer = &rect;
    refs.chooseLanguageContainerCanvasGroup = &list.node().Add<CanvasGroup>();
    for (std::string_view language : GameConstants::AvailableLanguages) {
        const std::string field = "language" + std::string(language);
        ::Button* button = list.Button("Settings.Language." + std::string(language), ButtonStyle::Neutral, field);
        Theme::SetButtonSize(*button, kListButton);
        refs.chooseLanguageButtons.emplace_back(button);
        UIRect& check = UIRect::Create(button->node(), "Check");
        check.node().Add<LayoutElement>().SetIgnoreLayout(true);
        check.SetAnchors({1, 0.5f}, {1, 0.5f});
        check.SetSizeDelta({kCheckSide, kCheckSide});
        check.SetAnchoredPosition({-kCheckSide * 0.75f, kButtonLip * 0.5f});
        auto& mark = check.node().Add<Theme::IconImage>();
        mark.SetIcon("check");
        mark.raycastTarget = false;
        refs.chooseLanguageButtonBackground.emplace_back(&mark);
    }
}

void BuildLanguageRow(Theme::Box& body, SettingsViewRefs& refs) {
    Theme::Box row = body.Row(kRowSpacing);
    row.Icon("globe", Size::Medium);
    Text* label = row.Text(TextStyle::Body, "Settings.Language");
    label->node().Add<LayoutElement>().SetPreferredWidth(kLanguageLabelWidth);
    refs.openLanguageDropdownButton =
        row.Button("Settings.Language.English", ButtonStyle::Neutral, "openLanguageDropdownButton");
    Theme::SetButtonSize(*refs.openLanguageDropdownButton, kLanguageButton);
    BuildLanguageList(row, refs);
}
}  // namespace

SettingsView& BuildSettingsLayout(Node& root) {
    root.SetName(kOwner);
    auto popup = Theme::Popup(root, "Settings.Title");
    auto& refs = root.Add<SettingsViewRefs>();
    refs.closeBtn = popup.CloseButton("closeBtn");
    Theme::Box& body = popup.body;
    body.Icon("settings", Size::Large);
    refs.turnMusicToggle = SettingRow(body, "music", "Pause.Music", "turnMusicToggle");
    refs.turnSoundToggle = SettingRow(body, "sound", "Pause.Sound", "turnSoundToggle");
    refs.vibrationToggle = SettingRow(body, "vibrate", "Pause.Vibration", "vibrationToggle");
    BuildLanguageRow(body, refs);
    refs.rateButton = body.Button("Settings.Rate", ButtonStyle::Primary, "rateButton");
    return root.Add<SettingsView>();
}

void RegisterSettingsView() {
    Catalogue::Register(kOwner, [](Node& root) { BuildSettingsLayout(root); });
}

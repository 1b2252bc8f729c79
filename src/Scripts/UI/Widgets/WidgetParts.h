#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/Widgets/WendrelToggle.h"

class Node;

namespace Theme {
class Box;
}

/// The widgets' parts that the live views and the older screens lay out alike, made of Theme's parts.

/// Each booster's picture, by BoosterType: the loadout's time booster is a clock.
inline constexpr std::array<const char*, 6> kBoosterIcons{"snowflake", "hammer", "magnet", "rocket", "clock", "rocket"};

/// A row of a setting under `box`: its icon, the translation of `key`, and its switch, named `field` for tools.
Handle<WendrelToggle> SettingRow(Theme::Box& box, std::string_view icon, std::string_view key, std::string_view field);

/// The parts of the settings' body.
struct SettingsParts {
    Handle<WendrelToggle> music, sound, vibration;
    /// The language row's button, which names the language in use and opens the list.
    Button* languageButton = nullptr;
    UIRect* languageList = nullptr;
    CanvasGroup* languageListGroup = nullptr;
    /// A button for each language, each in its own name, with the check beside the one in use.
    std::vector<Handle<Button>> languageButtons;
    std::vector<Handle<Image>> checks;
    Button* rateButton = nullptr;
};

/// The settings' body under `body`: the settings picture, the switches of music, sound and vibration, the language row
/// and the rating button. The list of languages stands above its row, out of the body's layout, so that opening it
/// covers the switches instead of stretching the popup.
SettingsParts BuildSettingsBody(Theme::Box& body);
/// The same, kept in the fields of a settings view or popup.
template <class Refs>
void BuildSettingsBody(Theme::Box& body, Refs& refs) {
    SettingsParts parts = BuildSettingsBody(body);
    refs.turnMusicToggle = parts.music;
    refs.turnSoundToggle = parts.sound;
    refs.vibrationToggle = parts.vibration;
    refs.openLanguageDropdownButton = parts.languageButton;
    refs.chooseLanguageContainer = parts.languageList;
    refs.chooseLanguageContainerCanvasGroup = parts.languageListGroup;
    refs.chooseLanguageButtons = std::move(parts.languageButtons);
    refs.chooseLanguageButtonBackground = std::move(parts.checks);
    refs.rateButton = parts.rateButton;
}

/// The row of rating stars under `body`, each a faint star that takes the tap with the lit star over it that fades
/// in; `refNameOf` names the star at each place (from 0) for tools.
void BuildRateStars(Theme::Box& body, const std::function<std::string(int)>& refNameOf);

/// The row of what a reward earns.
struct ResourceRowParts {
    UIRect* row = nullptr;
    /// The end of adverts (a word), the coins, then each booster by BoosterType: a picture with its amount under
    /// it, hidden until shown.
    std::vector<Handle<UIRect>> groups;
};

/// The row of earnings under `body`, named `name`; each group is `groupWidth` wide, and `owner` names their amounts
/// for tools, as "Owner/resourceGroups[1]".
ResourceRowParts BuildResourceRow(Node& body, std::string name, std::string_view owner, float groupWidth);

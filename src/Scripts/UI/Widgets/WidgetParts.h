#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Core/Handle.h"

class Button;
class CanvasGroup;
class Image;
class Node;
class UIRect;
class WendrelToggle;

namespace Theme {
class Box;
}

/// The widgets' parts that the live views and the older screens lay out alike, made of Theme's parts.

/// Each booster's picture, by BoosterType: the loadout's time booster is a clock.
inline constexpr std::array<const char*, 6> kBoosterIcons{"snowflake", "hammer", "magnet", "rocket", "clock", "rocket"};

/// A row of a setting under `box`: its icon, the translation of `key`, and its switch, named `field` for tools.
Handle<WendrelToggle> SettingRow(Theme::Box& box, std::string_view icon, std::string_view key, std::string_view field);

/// The language row of the settings and the list it opens.
struct LanguageRowParts {
    /// The row's button, which names the language in use and opens the list.
    Button* openButton = nullptr;
    UIRect* list = nullptr;
    CanvasGroup* listGroup = nullptr;
    /// A button for each language, each in its own name, with the check beside the one in use.
    std::vector<Handle<Button>> languageButtons;
    std::vector<Handle<Image>> checks;
};

/// The language row under `body`: the globe, its name and the button; the list stands above the row, out of the
/// body's layout, so that opening it covers the rows above instead of stretching the popup.
LanguageRowParts BuildLanguageRow(Theme::Box& body);
/// The same, kept in the fields of a settings view or popup.
template <class Refs>
void BuildLanguageRow(Theme::Box& body, Refs& refs) {
    LanguageRowParts parts = BuildLanguageRow(body);
    refs.openLanguageDropdownButton = parts.openButton;
    refs.chooseLanguageContainer = parts.list;
    refs.chooseLanguageContainerCanvasGroup = parts.listGroup;
    refs.chooseLanguageButtons = std::move(parts.languageButtons);
    refs.chooseLanguageButtonBackground = std::move(parts.checks);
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

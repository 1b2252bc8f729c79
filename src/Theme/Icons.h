#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Platform/UI/Image.h"

class Node;

/// The game's icons: our own SVG pictures under assets/Icons/, drawn at the pixel size they are shown at.
namespace Theme {

/// Every icon there is, by the name of its file (without ".svg").
inline constexpr std::array<std::string_view, 33> kIconNames{
    "coin",   "heart",  "heart-minus", "heart-plus", "gift",     "star",     "wheel", "snowflake", "hammer",
    "magnet", "rocket", "pause",       "play",       "retry",    "settings", "home",  "shop",      "close",
    "lock",   "plus",   "check",       "clock",      "no-wifi",  "ad",       "sound", "music",     "vibrate",
    "trophy", "key",    "chest",       "ticket",     "infinity", "globe",
};

/// The relative path of an icon's file.
std::string IconPath(std::string_view name);

/// Registers every icon as a sprite for text markup, as <sprite name="coin">, unless they are registered already;
/// needs the display to be open.
void RegisterTextSprites();

/// An image of one icon that rasterises its SVG at the size it is drawn at, and again when that size changes.
class IconImage : public Image {
public:
    IconImage() { preserveAspect = true; }

    const std::string& Icon() const { return _icon; }
    /// Shows another icon.
    void SetIcon(std::string name);

    void Populate(UIMeshBuilder& mesh) override;

private:
    std::string _icon;
    int _loadedPixels = 0;
};

/// An icon of `size` under `parent`, its centre at `at` from the parent's, that lets touches through; named after
/// the icon ("Icon star").
IconImage& Picture(Node& parent, const std::string& icon, Vec2 size, Vec2 at = Vec2(0));

}  // namespace Theme

#pragma once

#include <string>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class Image;
class Node;
class Text;
class StreakIcon;
namespace Theme {
class ProgressBar;
}

/// The pre-level loadout's parts, filled in by its layout.
class LoadoutViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> CloseButton, PlayButton, InfoButton;
    Handle<Text> Title;
    /// The translation key of the title, with the level in its place.
    std::string TitleText = "Loadout.Title";
    /// The locked streak's line, and the translation key it is written from, with the unlock level in its place.
    Handle<Text> DisabledStreakText;
    std::string DisabledStreakDescription = "Loadout.StreakLocked";
    Handle<Node> DisabledStreakOverlay, lockIcon, EnabledStreakTextObj;
    Handle<Text> streakText;
    Handle<Image> streakFill;
    /// The bar that streakFill and streakText belong to.
    Handle<Theme::ProgressBar> streakBar;
    Handle<StreakIcon> streakIcon;
    /// The two booster items, where a booster's first-use lesson points.
    Handle<Node> tutorialBooster1, tutorialBooster2;
};

#pragma once

#include "Platform/Core/Math.h"

/// The kinds of button: what a colour tells the player before they read the label.
enum class ButtonStyle {
    Primary,  // green: go on, play, continue
    Advert,   // blue: watch an advert for something
    Booster,  // blue: a booster, usually an icon with a badge
    Danger,   // red: give up, lose something
    Neutral,  // violet: anything else
    Round,    // violet: a small icon button on the backdrop (pause, settings)
    Close,    // red: the round close button of a popup
};

namespace Theme {

/// The colours of a button's face, from top to bottom, and of the lip it sinks onto.
struct ButtonLook {
    Vec4 faceTop;
    Vec4 faceBottom;
    Vec4 lip;
};

const ButtonLook& LookOf(ButtonStyle style);

}  // namespace Theme

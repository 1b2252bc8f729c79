#pragma once

/// How large an icon is drawn.
enum class Size {
    Small,   // inside a counter or a line of text
    Medium,  // on a button
    Large,   // a feature on the backdrop
    Hero,    // the picture of a popup
};

namespace Theme {

/// The side of an icon of that size, in canvas units of the 1125-wide reference.
constexpr float Units(Size size) {
    constexpr float kUnits[] = {84, 120, 190, 320};
    return kUnits[int(size)];
}

}  // namespace Theme

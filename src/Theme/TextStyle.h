#pragma once

#include <string>

#include "Platform/Core/Math.h"
#include "Platform/UI/Font.h"

class Node;
class Text;

/// The kinds of text in the game's interface; each has one look, kept by Theme.
enum class TextStyle {
    Title,    // a popup's title on its ribbon
    Heading,  // a large line on the backdrop or a panel
    Body,     // a sentence on a popup's cream body
    Caption,  // a small note on cream
    Counter,  // a number on a counter pill, a timer
    Button,   // a button's label
    Badge,    // the count on a badge
    Reward,   // an amount won, in gold
    Label,    // the name under an icon on the backdrop
};

namespace Theme {

/// How a text style looks, in canvas units of the 1125-wide reference.
struct TextLook {
    float size;
    FontWeight weight;
    Vec4 color;
    /// The ink outline; 0 draws none.
    float outline;
    /// A drop of the outlined letters below them, as the ink's shadow.
    bool shadow;
    bool wrap;
};

const TextLook& LookOf(TextStyle style);
/// Gives a text the look of its style: size, weight, colour, outline, shadow, wrapping, shrinking to fit.
void Apply(Text& text, TextStyle style);
/// A text in `style` centred on `parent`'s own rectangle, named `refName` for tools.
Text& Label(Node& parent, TextStyle style, std::string refName);

}  // namespace Theme

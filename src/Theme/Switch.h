#pragma once

#include <string>

class Button;
class Image;
class Node;
class UIRect;

namespace Theme {

/// The parts of an on/off switch, for the component that moves them: a pill track, lit green when on, and a round
/// knob that slides across it.
struct SwitchParts {
    ::Button* button;
    Image* on;
    Image* off;
    UIRect* knob;
};

/// A switch under `parent`, at least a touch target tall; `refName` names it for tools. The knob stands in the
/// middle until its owner places it.
SwitchParts MakeSwitch(Node& parent, std::string refName = {});

}  // namespace Theme

#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Math.h"
#include "Theme/ButtonStyle.h"

class Button;
class Node;
class Text;

namespace Theme {

class IconImage;

/// A pill button under `parent` with a translated label: an ink rim, a darker lip, and a shaded, glossy face that
/// sinks onto the lip while pressed. `refName` names it for tools ("Retry/replayLevelButton"); empty: its path.
Button& MakeButton(Node& parent, std::string_view labelKey, ButtonStyle style, std::string refName = {});
/// A square button with rounded corners (a circle for Close) that shows an icon.
Button& MakeIconButton(Node& parent, std::string_view icon, ButtonStyle style, std::string refName = {});
/// Sets a button's size, for a layout group and for a parent without one.
void SetButtonSize(Button& button, Vec2 size);
/// The same for a button just made, handed back, as in `Sized(box.Button(...), size)`.
Button* Sized(Button* button, Vec2 size);

/// The label of a button made by MakeButton; nullptr for one without.
Text* LabelOf(const Button& button);
/// The icon of a button made by MakeIconButton; nullptr for one without.
IconImage* IconOf(const Button& button);

}  // namespace Theme

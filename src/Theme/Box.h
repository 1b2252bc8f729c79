#pragma once

#include <string>
#include <string_view>

#include "Theme/ButtonStyle.h"
#include "Theme/Size.h"
#include "Theme/TextStyle.h"

class Button;
class Node;
class Text;

namespace Theme {

class CurrencyPill;
class IconImage;
class ProgressBar;

/// A place that layout code adds Theme's parts to: a node whose children a layout group lines up (a popup's body
/// stacks them from the top, a row from the left), and the owner that names what is added for tools.
///
/// Each adder takes an optional `field`, the name of the refs field that will hold the part; a part with one is
/// named "Owner/field" (as "Retry/replayLevelButton"), which is how the test tool finds it.
class Box {
public:
    /// A box over `node`; `owner` is the view's id or the component's class that names the parts.
    Box(Node& node, std::string owner);
    /// A box over a node of its own under `parent`, its children stacked from the top.
    static Box Column(Node& parent, std::string owner, float spacing);

    Node& node() const { return *_node; }
    const std::string& Owner() const { return _owner; }
    /// "Owner/field", or empty when either is.
    std::string RefName(std::string_view field) const;

    /// A text in `style`, showing the translation of `key` (none: empty until set).
    ::Text* Text(TextStyle style, std::string_view key = {}, std::string_view field = {});
    /// An icon of `size`, by its name under assets/Icons/; a Hero picture stands in a soft burst of light.
    IconImage* Icon(std::string_view name, ::Size size, std::string_view field = {});
    /// A pill button with a translated label.
    ::Button* Button(std::string_view labelKey, ButtonStyle style, std::string_view field = {});
    /// A square (or, for Close, round) button that shows an icon.
    ::Button* IconButton(std::string_view icon, ButtonStyle style, std::string_view field = {});
    /// A progress bar across the box.
    ProgressBar* Progress(std::string_view field = {});
    /// A counter pill with an icon, as the heart's lives and the coins.
    CurrencyPill* Pill(std::string_view icon, std::string_view field = {});
    /// A row whose children line up from the left, centred.
    Box Row(float spacing);
    /// A violet card whose children stack from the top.
    Box Card();
    /// An empty gap of `height`.
    void Space(float height);

private:
    Node* _node;
    std::string _owner;
};

}  // namespace Theme

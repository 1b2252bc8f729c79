#pragma once

#include <string>
#include <string_view>

#include "Theme/Box.h"

class Button;
class Node;
class Text;

namespace Theme {

/// A popup as Theme::Popup lays it out: the dimmed screen, the violet panel that sizes itself to its body, the
/// amber ribbon with the title, and the cream body whose children stack from the top.
struct PopupLayout {
    PopupLayout(Node& root, Node& dim, Node& panel, Text& title, Box body)
        : root(&root), dim(&dim), panel(&panel), title(&title), body(std::move(body)) {}

    Node* root;
    Node* dim;
    Node* panel;
    Text* title;
    /// Where the popup's content goes, top to bottom.
    Box body;

    /// The round close button on the panel's corner, made on first call; `field` names it for tools.
    ::Button* CloseButton(std::string_view field = {});

private:
    ::Button* _close = nullptr;
};

/// Lays a popup out over `root` (a view's node, which it makes fill its parent), titled with the translation of
/// `titleKey`; the parts are named after `root`. The popup scales in over the dimmed screen when its view shows.
PopupLayout Popup(Node& root, std::string_view titleKey);

}  // namespace Theme

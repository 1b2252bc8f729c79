#pragma once

#include <string_view>

#include "Platform/Scene/Node.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/GameEnum.h"
#include "Theme/Popup.h"

class BasePopup;

/// A popup of class T on a new child of `holder`, stretched over it and named `name` (the class's name), answering
/// to `route`.
template <class T>
T& MakeRoutePopup(Node& holder, const char* name, GameEnum::ScreenRoute route) {
    UIRect& rect = UIRect::Create(holder, name);
    rect.Stretch();
    auto& popup = rect.node().Add<T>();
    popup.route = route;
    return popup;
}

/// Lays an older popup out in the game's popup look over its own node, titled with the translation of `titleKey`,
/// and points the popup's panel (and close button, unless `withClose` is false) at it. The dimming is left to the
/// popup holder's shared background, so the popup's own dim stays clear; it still takes the touches around the
/// panel, which is how a press outside closes the popup. Name the popup's node after its class: its parts are
/// then `PausePopup/returnHomeButton` for the test tool.
Theme::PopupLayout LayOutRoutePopup(BasePopup& popup, std::string_view titleKey, bool withClose = true);

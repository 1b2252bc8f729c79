#pragma once

#include <string>
#include <vector>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Kit/UIView/Views.h"
#include "Platform/Core/Handle.h"

class Button;
class Image;
class LayoutElement;
class Node;
class Text;
class UIRect;

/// The pager's geometry: the row that moves, its panel slots, and the marker at the screen's centre.
struct ScrollRectModel {
    Handle<UIRect> Panel;
    std::vector<Handle<UIRect>> Rects;
    Handle<UIRect> Center;
};

/// One button of the bottom bar and the parts its selection animates.
struct ActionButtonModel {
    Handle<::Button> Button;
    /// Sizes the button in the bar: it widens when selected.
    Handle<::LayoutElement> LayoutElement;
    /// The name under the icon, shown only when selected.
    Handle<Text> Label;
    /// The icon's rectangle, raised when selected.
    Handle<UIRect> IconRect;
    Handle<Image> Icon;
    /// The raised tab behind a selected button, and its lit inner face.
    Handle<Image> ImageBgOuter;
    Handle<Image> ImageBgInner;
    /// The well behind the icon of a button not yet selected.
    Handle<Image> ImageButonBG;
    /// The icons shown when unselected and selected; empty keeps the icon as it is.
    std::string spDefault;
    std::string spSelected;
};

/// What the game menu's layout fills in.
class GameMenuViewRefs : public BaseUIViewRefs {
public:
    /// The view in each panel, in panel order.
    std::vector<Views> Menus;
    /// The bar's buttons: button i selects panel i.
    std::vector<ActionButtonModel> ActionButton;
    /// The bottom bar.
    Handle<UIRect> actionBtnsContainer;
    ScrollRectModel ScrollRectSnapModel;
    /// The notification dot on the shop button.
    Handle<Node> ShopGreenDot;
};

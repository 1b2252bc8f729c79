#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class Image;
class InputField;
class Node;
class Text;
class UserResourcesObserver;

/// The developer panel's parts, filled in by its layout.
class DebugViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> debugPlayLevelButton;
    Handle<Button> debugNextLevelButton;
    Handle<Button> debugPrevLevelButton;
    Handle<Button> debugWinLevelButton;
    Handle<Button> debugAdsButton;
    Handle<Button> debugAddBoostersButton;
    Handle<Button> debugAddCoinButton;
    Handle<Button> btnClose;
    Handle<Button> btnShowRC;
    Handle<Button> btnCloseRC;
    /// The panel that lists the remote values in force.
    Handle<Node> rcValuesPanel;
    Handle<Text> rcValues;
    /// The advert button's label: what the next press does.
    Handle<Text> debugAdsText;
    Handle<Image> judgeImage;
    Handle<Text> easterEggText;
    /// The player's coins and boosters; the game's one holder unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;
    /// The level to jump to.
    Handle<InputField> levelInput;
};

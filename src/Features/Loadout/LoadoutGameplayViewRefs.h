#pragma once

#include <string>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class Node;
class Text;

/// The retry-with-loadout view's parts, filled in by its layout.
class LoadoutGameplayViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> CloseButton, PlayButton;
    Handle<Text> Title;
    std::string TitleText = "Loadout.Title";
    /// The mark that the replay costs a life.
    Handle<Node> liveMinusOne;
};

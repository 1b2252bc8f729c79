#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class Camera;
class Node;

/// What the view controller is given by its layout: where views go, the camera that draws them, and the close
/// button over the advert banner.
class UIViewRefs : public BaseUIViewRefs {
public:
    /// Every view is placed under this node, filling it.
    Handle<Node> ViewContainer;
    /// The camera that draws the interface; none while the interface draws without one.
    ::Camera* UICamera = nullptr;
    /// The close button over the advert banner; may be absent.
    Handle<Button> btnBannerClose;
};

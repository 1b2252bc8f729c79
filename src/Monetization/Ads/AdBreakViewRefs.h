#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Text;
class UserResourcesObserver;

/// The ad break popup's parts, filled in by its layout.
class AdBreakViewRefs : public BaseUIViewRefs {
public:
    /// The gift, as "x" and the amount.
    Handle<Text> txtAmount;
    /// The store that the gift is paid into; the game's one holder unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;
};

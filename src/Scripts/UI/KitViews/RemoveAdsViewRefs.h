#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;

/// The remove-ads offer's frame, filled in by its layout; the offer's own buttons are the layout's.
class RemoveAdsViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> btnClose;
};

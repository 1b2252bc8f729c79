#pragma once

#include <vector>

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class UIRect;

/// The earned-resources popup's parts, filled in by its layout.
class RewardsEarnViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> btnClose;
    Handle<Button> btnOk;
    /// One group per resource, each with a ResourceGroupUI: 0 the remove-ads line, 1 the coins, 2 + i the booster
    /// whose BoosterType is i.
    std::vector<Handle<UIRect>> resourceGroups;
    /// The row the shown groups are spread across.
    Handle<UIRect> container;
};

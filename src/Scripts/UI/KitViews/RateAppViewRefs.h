#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;

/// The rating question's buttons, filled in by its layout; the row of stars stands in the view's template.
class RateAppViewRefs : public BaseUIViewRefs {
public:
    Handle<Button> btnClose;
    Handle<Button> btnRate;
};

#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Core/Handle.h"

class Button;
class PickerWheel;

/// The spin wheel popup's parts, filled in by its layout.
class SpinWheelViewRefs : public BaseUIViewRefs {
public:
    /// The free spin.
    Handle<Button> btnSpin;
    Handle<Button> btnClose;
    /// The spin for a rewarded advert.
    Handle<Button> btnSpinRewarded;
    Handle<PickerWheel> pickerWheel;
};

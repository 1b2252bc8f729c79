#pragma once

#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Scene/Component.h"

/// The place of a coin multiplier screen on the menu, holding nothing yet: the advert multiplier is
/// AdCoinMultiplierView.
class CoinsMultiplierView : public Component {};

/// Its refs, as empty as the view.
class CoinsMultiplierViewRefs : public BaseUIViewRefs {};

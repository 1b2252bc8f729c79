#pragma once

#include "Scripts/UI/Route/UIScreen.h"

/// The older menu's shop page, left of the home page; everything it does is a page's.
class IAPShopScreen : public UIScreen {};

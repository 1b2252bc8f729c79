#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class LivesShopPopup : public BasePopup {
public:
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;
    /// Asks for the shop, with the route to come back to.
    static inline Event<GameEnum::ScreenRoute> openIAPShopPopupEvent;
};

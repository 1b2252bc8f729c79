#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class RevivePopup : public BasePopup {
public:
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;
    /// Sends the player to the older shop to buy coins, with this popup's route to come back to.
    static inline Event<GameEnum::ScreenRoute> openIAPShopPopupEvent;
};

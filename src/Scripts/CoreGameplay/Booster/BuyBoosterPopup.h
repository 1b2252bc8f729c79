#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class BuyBoosterPopup : public BasePopup {
public:
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;
};

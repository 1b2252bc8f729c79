#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class ReturnHomePopup : public BasePopup {
public:
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;
    /// The lives change that going home costs (-1).
    static inline Event<int> changeLivesNumberEvent;
};

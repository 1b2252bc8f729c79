#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class PausePopup : public BasePopup {
public:
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;
    /// The replay action has reported the loss: the level loader plays the level again.
    static inline Event<> replayLevelEvent;
};

#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class LivesShopPopup : public BasePopup {
public:
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;
    /// A refill has come for a replay that waited on lives: the replay runs now.
    static inline Event<> runPendingReplayCommandEvent;
};

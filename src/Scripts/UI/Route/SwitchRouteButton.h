#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class SwitchRouteButton : public Component {
public:
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;
};

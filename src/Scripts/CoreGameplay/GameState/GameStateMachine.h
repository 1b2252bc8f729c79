#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Scene/Component.h"

/// The level's referee between playing, won and lost. This holds the event that switches the finger input back on
/// after the playing state is entered; the states themselves arrive with the game state machine.
class GameStateMachine : public Component {
public:
    /// The input may take touches again (true) or must not (false).
    static inline Event<bool> enableInputEvent;
};

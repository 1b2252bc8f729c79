#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Scene/Component.h"

/// The level's booster bar. This holds the events by which it switches the finger input between dragging and the
/// hammer's and the magnet's targeting, and starts the freeze; the bar itself arrives with the booster bar.
class BoosterUI : public Component {
public:
    /// A touch now strikes with the hammer.
    static inline Event<> enableBreakObjectModeEvent;
    /// The hammer is put away: a touch drags again.
    static inline Event<> disableBreakObjectModeEvent;
    /// A touch now pulls with the magnet (true), or drags again (false).
    static inline Event<bool> enableVacumnModeEvent;
    /// The magnet's aiming opens: the board dims behind it.
    static inline Event<> dimBackgroundMagnetEvent;
    /// A freeze booster was used: the level timer runs its freeze.
    static inline Event<> freezeTimeEvent;
};

#pragma once

#include <functional>

#include "Platform/Scene/Routine.h"

/// Delayed calls for the adverts.
class ActionHelper {
public:
    /// A routine that waits `delay` seconds of game time, then runs `action` unless it is empty; start it on the
    /// component it belongs to.
    static Routine StartAction(std::function<void()> action, float delay);
};

#pragma once

#include "Platform/Core/Fields.h"

/// A tuning asset with the longest time a level may be given, in seconds. Nothing in the game reads it yet.
struct GameConfiguration {
    int maxGameTime = 0;

    int MaxGameTime() const { return maxGameTime; }

    NAMED_FIELDS(GameConfiguration, maxGameTime)
};

#pragma once

#include "Platform/Core/Fields.h"

/// The share of the screw level that is done, from 0 to 1: the screw manager writes it as screws come out, and the
/// level popups of the older screens report it with a loss. The block game never writes it.
class LevelObserver {
public:
    float Progress = 0;

    NAMED_FIELDS(LevelObserver, Progress)
};

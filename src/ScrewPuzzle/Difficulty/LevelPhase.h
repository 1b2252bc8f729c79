#pragma once

#include "Platform/Core/Fields.h"

/// One part of a screw level's difficulty: new boxes are chosen at position `PhaseIndex` of the difficulty order (0
/// the easiest) until `EndProgress` of the screws are done.
struct LevelPhase {
    int PhaseIndex = 0;
    float EndProgress = 0;

    NAMED_FIELDS(LevelPhase, PhaseIndex, EndProgress)
};

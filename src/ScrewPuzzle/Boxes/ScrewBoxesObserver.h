#pragma once

#include "Platform/Core/Fields.h"

/// The box row's counters, shared with whoever reads them: the locked boxes and the screws waiting in ports.
class ScrewBoxesObserver {
public:
    int NumLockedScrewBoxes = 0;
    int NumScrewInScrewPorts = 0;

    NAMED_FIELDS(ScrewBoxesObserver, NumLockedScrewBoxes, NumScrewInScrewPorts)
};

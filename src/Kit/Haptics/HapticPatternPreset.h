#pragma once

#include <string>

#include "Platform/Core/Fields.h"

/// A haptic pattern file, as text, for a device that plays authored patterns.
struct HapticPatternPreset {
    std::string AHAPFile;
    NAMED_FIELDS(HapticPatternPreset, AHAPFile)
};

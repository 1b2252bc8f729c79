#pragma once

#include <fmt/core.h>

#include <cmath>
#include <string>

/// A lives countdown as the bar shows it: "mm:ss" of the whole seconds left; infinite lives show "hh:mm" instead
/// while at least one whole hour remains.
inline std::string LivesCountdownText(float remainingSeconds, bool infinite) {
    const long seconds = remainingSeconds > 0 ? long(std::floor(remainingSeconds)) : 0;
    constexpr long kHour = 3600;
    if (infinite && seconds >= kHour) return fmt::format("{:02}:{:02}", seconds / kHour, seconds / 60 % 60);
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

#pragma once

#include <cstdint>

/// Which lives countdown a timer object was made for.
enum class LivesTimerType : int32_t { FreeLivesTimer = 0, InfiniteLivesTimer = 1 };

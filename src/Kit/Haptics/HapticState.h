#pragma once

#include <string_view>

/// The kit's own vibration switch, kept in the scrambled store. It gates the pattern layer only; taps and rewards
/// follow the run's switch instead (see HapticImpact).
class HapticState {
public:
    static constexpr std::string_view _key = "Vibration";

    /// The stored switch; on when nothing is stored.
    static bool GetHapticState();
    static void SetHapticState(bool on);
};

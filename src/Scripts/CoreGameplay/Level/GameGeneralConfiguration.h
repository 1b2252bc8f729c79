#pragma once

/// Timings that the exit of a block and the gates share.
struct GameGeneralConfiguration {
    /// Seconds a leaving block takes to slide out through its gate; the base of the exit's other timings.
    static inline float DISINTEGRATION_TIME = 1;
};

#pragma once

/// The adverts' own switches.
struct AdConstants {
    /// Writes the advert classes' debug lines to the log; off in a shipped game, where they would only be noise.
    static inline bool UseLogs = false;
};

#pragma once

#include <cstdint>

/// Constants of the remote-configuration scheme that the kit keeps beside the game's own.
struct RemoteConfigKey {
    /// The default scramble key of the kit's preferences store. Every entry written under one key reads back only
    /// under the same key, so this value may never change; a build that wants another one sets it at start (see
    /// DatabaseManager::SetScrambleKey) rather than storing it anywhere near the data.
    static constexpr int32_t EncyptionStringKey = 0x2B6E4D93;
};

#pragma once

#include <string>
#include <string_view>

#include "Scripts/Common/LogPrefix.h"

/// The game's own log lines, always written: a marker, the area's name unless it is None, then the message, so
/// that the game's lines stand out from the engine's in a long log.
///
///     Logger::Log("Consent not required");                   // ">>> Consent not required"
///     Logger::Log("Consent not required", LogPrefix::GDPR);  // ">>>  [GDPR]: Consent not required"
class Logger {
public:
    /// Nothing switches the game's log off.
    static constexpr bool LOG_ENABLED = true;
    /// The prefix of the latest line.
    static inline std::string prefix;

    /// Writes an information line.
    static void Log(std::string_view message, LogPrefix logPrefix = LogPrefix::None);
    /// Writes a warning line.
    static void LogWarning(std::string_view message, LogPrefix logPrefix = LogPrefix::None);
    /// Writes an error line.
    static void LogError(std::string_view message, LogPrefix logPrefix = LogPrefix::None);
    /// ">>> " for None; else "{0} [{1}]: " with that marker and the area's name, which puts two spaces before the
    /// bracket.
    static std::string GetPrefix(LogPrefix logPrefix);

    static constexpr std::string_view kMarker = ">>> ";
};

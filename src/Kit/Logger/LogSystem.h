#pragma once

#include <cstdint>
#include <string_view>

/// The engine's kinds of log message, numbered as stored and as the log system has always received them.
enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The kit's logger. Its typed form stays quiet on a phone unless switched on, so chatty kit diagnostics cost a
/// player nothing; its single-purpose forms always write.
class LogSystem {
public:
    /// Lets the typed form write on a phone too; nothing in the game sets it.
    static inline bool ShowLogsOnDevice = false;
    /// Whether this build runs on a phone; set at start by the build, and by tests that play a phone.
    static bool RunningOnDevice;

    /// Writes an error to the error log, a warning to the warning log and anything else to the plain log; on a
    /// phone, only while ShowLogsOnDevice is on.
    static void Log(LogType type, std::string_view message);
    /// Writes to the plain log, always.
    static void Log(std::string_view message);
    /// Writes to the warning log, always.
    static void LogWarning(std::string_view message);
    /// Writes to the error log, always.
    static void LogError(std::string_view message);
};

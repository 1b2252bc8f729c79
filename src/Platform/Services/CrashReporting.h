#pragma once

/// The crash-reporting service's one switch that the game sets: whether uncaught exceptions are reported as fatal.
/// The stand-in keeps the switch and logs each change; nothing leaves the device.
class CrashReporting {
public:
    static void SetReportUncaughtExceptionsAsFatal(bool fatal);
    static bool ReportsUncaughtExceptionsAsFatal();
};

/*
 * Keeps one process-wide flag, false until first set, and logs each call that sets it, even to the
 * same value.
 */
#include "Platform/Services/CrashReporting.h"

#include "Platform/Core/Log.h"

namespace {
bool reportsFatal = false;
}

void CrashReporting::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    reportsFatal = fatal;
    Log::Info("Crash reports: uncaught exceptions are {}", fatal ? "fatal" : "not fatal");
}

bool CrashReporting::ReportsUncaughtExceptionsAsFatal() { return reportsFatal; }

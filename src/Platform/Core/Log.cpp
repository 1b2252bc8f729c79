/*
 * Sends each message to standard error and an optional sink, and keeps the running count of failed
 * handlers. Guard turns exceptions into calls to CountFailure, which logs through Error and so
 * reaches the sink like other lines.
 */
#include "Platform/Core/Log.h"

#include <cstdio>
#include <exception>

namespace Log {
namespace {
std::function<void(Level, std::string_view)> sink;
bool quiet = false;
int failures = 0;

const char* Tag(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    // Reached only by a number outside the enum.
    return "";
}
}  // namespace

void Write(Level level, std::string_view message) {
    if (!quiet) fmt::print(stderr, "[{}] {}\n", Tag(level), message);
    if (sink) sink(level, message);
}

void SetSink(std::function<void(Level, std::string_view)> newSink) { sink = std::move(newSink); }
void SetQuiet(bool value) { quiet = value; }

void CountFailure(std::string_view where, std::string_view what) {
    ++failures;
    Error("{} failed: {}", where, what);
}

bool Guard(std::string_view where, const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        CountFailure(where, e.what());
    } catch (...) {
        // Catches thrown values not derived from std::exception, which carry no message to read.
        CountFailure(where, "unknown exception");
    }
    return false;
}

int FailedHandlers() { return failures; }

}  // namespace Log

#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The engine log: one line per message on standard error, with its level.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Where lines go besides standard error; tests use it to read what was logged.
void SetSink(std::function<void(Level, std::string_view)> sink);
/// Silences standard error (the sink still hears everything).
void SetQuiet(bool quiet);

/// Runs a game callback; an exception is logged as an error and counted, never passed on, so one failing handler
/// does not end the frame. Returns false when it failed.
bool Guard(std::string_view where, const std::function<void()>& call);

/// How many handlers have failed since start: playtest fails its run when this is not zero.
int FailedHandlers();
/// Counts a failure found by other means (a routine that threw, say).
void CountFailure(std::string_view where, std::string_view what);

}  // namespace Log

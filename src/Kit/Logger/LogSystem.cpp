/*
 * Sends messages to the platform log through three single-purpose writers; the typed form adds the
 * phone check and picks the writer.
 */
#include "Kit/Logger/LogSystem.h"

#include "Platform/Core/Log.h"

#if defined(__ANDROID__)
bool LogSystem::RunningOnDevice = true;
#else
bool LogSystem::RunningOnDevice = false;
#endif

void LogSystem::Log(LogType type, std::string_view message) {
    if (RunningOnDevice && !ShowLogsOnDevice) return;
    switch (type) {
        case LogType::Error: LogError(message); break;
        case LogType::Warning: LogWarning(message); break;
        case LogType::Assert:
        case LogType::Log:
        case LogType::Exception: Log(message); break;
    }
}

// The message is passed as an argument, not as the format, so braces in it are written as they
// are.
void LogSystem::Log(std::string_view message) { ::Log::Info("{}", message); }
void LogSystem::LogWarning(std::string_view message) { ::Log::Warning("{}", message); }
void LogSystem::LogError(std::string_view message) { ::Log::Error("{}", message); }

/*
 * Builds a prefix for the message's area, keeps it in the shared static `prefix`, and writes the
 * joined line at the level the method stands for.
 */
#include "Scripts/Common/Logger.h"

#include <fmt/core.h>

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"

std::string Logger::GetPrefix(LogPrefix logPrefix) {
    if (logPrefix == LogPrefix::None) return std::string(kMarker);
    return fmt::format("{} [{}]: ", kMarker, EnumName(logPrefix));
}

// Inside this class `Log` names this method, so the engine's log needs the leading `::`.
void Logger::Log(std::string_view message, LogPrefix logPrefix) {
    prefix = GetPrefix(logPrefix);
    ::Log::Write(::Log::Level::Info, prefix + std::string(message));
}

void Logger::LogWarning(std::string_view message, LogPrefix logPrefix) {
    prefix = GetPrefix(logPrefix);
    ::Log::Write(::Log::Level::Warning, prefix + std::string(message));
}

void Logger::LogError(std::string_view message, LogPrefix logPrefix) {
    prefix = GetPrefix(logPrefix);
    ::Log::Write(::Log::Level::Error, prefix + std::string(message));
}

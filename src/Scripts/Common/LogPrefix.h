#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

/// The area of the game a log line comes from; its name shows in the line.
enum class LogPrefix : int32_t { None, GDPR, Admob, Max, AdsManager, Analytics, Yandex, Metica, Taichi, IAP };

inline constexpr std::array<std::string_view, 10> kLogPrefixNames{
    "None", "GDPR", "Admob", "Max", "AdsManager", "Analytics", "Yandex", "Metica", "Taichi", "IAP"};
constexpr std::span<const std::string_view> EnumNames(LogPrefix) { return kLogPrefixNames; }

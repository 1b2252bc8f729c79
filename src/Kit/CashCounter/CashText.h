#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

/// The counters' number pattern: as many digits as the amount needs, at least one, no separators.
inline constexpr std::string_view kCashFormat = "####0";

/// `amount` rounded to a whole number (halves away from zero) and written after a digit pattern: each '0' is a digit
/// always shown, each '#' one shown only when the amount needs it. The same in every locale.
inline std::string FormatWhole(double amount, std::string_view pattern) {
    const size_t zeros = size_t(std::ranges::count(pattern, '0'));
    const double whole = std::round(amount) + 0.0;  // + 0.0: a rounded -0.4 shows no sign
    // With no fixed digit, nothing at all needs showing for zero.
    std::string digits = whole == 0 ? std::string() : fmt::format("{:.0f}", std::abs(whole));
    if (digits.size() < zeros) digits.insert(0, zeros - digits.size(), '0');
    return whole < 0 ? "-" + digits : digits;
}

/// A coin amount as the counters show it.
inline std::string CashText(double amount) { return FormatWhole(amount, kCashFormat); }

#pragma once

#include <cmath>
#include <string>

#include <fmt/core.h>

/// A coin amount as the counters show it: a rounded whole number, "0" for nothing, the same in every locale.
inline std::string CashText(double amount) { return fmt::format("{:.0f}", std::round(amount) + 0.0); }

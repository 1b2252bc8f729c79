#pragma once

#include <fmt/core.h>

#include <cmath>
#include <string>

/// A coin amount as the counters show it: a rounded whole number, "0" for nothing, the same in every locale.
inline std::string CashText(double amount) { return fmt::format("{:.0f}", std::round(amount) + 0.0); }

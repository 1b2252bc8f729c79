#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// One parameter of an analytics event: a text, a whole number or a real number.
using AnalyticsValue = std::variant<std::string, int64_t, double>;
/// An event's parameters in the order they are sent: services keep the order, and so does the journal.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

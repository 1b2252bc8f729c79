#pragma once

// Where the stand-ins of the analytics and review services put what reaches them: one JSON line per call in
// DATA/analytics.jsonl, as {"service": ..., "event": ..., "parameters": {...}}. When the file passes 1 MiB it is
// renamed to analytics.1.jsonl (replacing the older one) and a new file begins.

#include <string_view>

#include "Platform/Services/AnalyticsParameters.h"

namespace AnalyticsJournal {

inline constexpr std::string_view kFile = "analytics.jsonl";
inline constexpr std::string_view kRotatedFile = "analytics.1.jsonl";
inline constexpr long kRotateBytes = 1L << 20;

/// Appends one call: the service's name ("firebase"), the event's name and its parameters, in their order.
void Write(std::string_view service, std::string_view event, const AnalyticsParameters& parameters = {});

}  // namespace AnalyticsJournal

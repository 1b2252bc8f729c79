#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/Time.h"

/// The one text form of numbers and dates that the game stores: "." as the decimal point, no grouping, and the same
/// text whatever the device's language, so a value written on one phone reads back on any other. Readers allow blanks
/// around the text and a leading "+", and refuse anything else: an unreadable stored value is the caller's to replace
/// with its default.
namespace InvariantText {

std::string FromInt(int64_t value);
/// The shortest text that reads back as the same number ("0.5", "1", "1e+20"); non-finite values as "inf", "-inf" and
/// "nan".
std::string FromFloat(float value);
std::string FromDouble(double value);

/// Nothing when the text is not a whole number or does not fit.
std::optional<int64_t> ToInt64(std::string_view text);
std::optional<int> ToInt(std::string_view text);
/// Nothing when the text is not a decimal number or is out of the type's range.
std::optional<float> ToFloat(std::string_view text);
std::optional<double> ToDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ToBool(std::string_view text);

/// "2027-03-10T09:00:00.0000000": the date and time to the tick, so every date reads back exactly.
std::string FromDate(DateTime date);
/// Reads that form, and also the same without the fraction of a second or without the time.
std::optional<DateTime> ToDate(std::string_view text);

}  // namespace InvariantText

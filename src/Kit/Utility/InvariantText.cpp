/*
 * Turns numbers, booleans and dates into text and back without regard to the user's locale. The
 * readers trim surrounding blanks, then demand that the whole remaining text be valid, and answer
 * nullopt instead of a partial or default value. The number functions share three templates, built
 * on to_chars and from_chars, while dates leave the calendar part to DateTime and handle the
 * fraction of a second here.
 */
#include "Kit/Utility/InvariantText.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <system_error>

namespace InvariantText {
namespace {

constexpr int kFractionDigits = 7;  // ticks are tenths of a microsecond
constexpr std::string_view kBlanks = " \t\n\r\v\f";

/// The text without surrounding blanks and without one leading "+" (which the number readers do not take).
std::string_view Core(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // The sign stays on "+-5", which from_chars then refuses; without the check it would be read
    // as -5. A lone "+" is kept too and fails the same way.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> Whole(std::string_view text) {
    text = Core(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure, so "12a" gives nullopt and not 12. So does overflow:
    // "3000000000" is read by ToInt64 but not by ToInt where int has 32 bits.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Takes plain and exponent forms, such as "1.5" and "1e3". "0x10" fails, because reading stops at
// the x.
template <class T>
std::optional<T> Decimal(std::string_view text) {
    text = Core(text);
    T value{};
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

template <class T>
std::string Shortest(T value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, hence the casts to unsigned char.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string FromInt(int64_t value) { return Shortest(value); }
std::string FromFloat(float value) { return Shortest(value); }
std::string FromDouble(double value) { return Shortest(value); }

std::optional<int64_t> ToInt64(std::string_view text) { return Whole<int64_t>(text); }
std::optional<int> ToInt(std::string_view text) { return Whole<int>(text); }
std::optional<float> ToFloat(std::string_view text) { return Decimal<float>(text); }
std::optional<double> ToDouble(std::string_view text) { return Decimal<double>(text); }

std::optional<bool> ToBool(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::string FromDate(DateTime date) {
    // The remainder of a negative number is negative in C++, so a second is added and the
    // remainder taken again: -1 tick gives 9999999, not -1.
    const int64_t fraction =
        (date.ticks % DateTime::kTicksPerSecond + DateTime::kTicksPerSecond) % DateTime::kTicksPerSecond;
    // Padded with zeros to seven digits, so 5 ticks are written as ".0000005".
    return fmt::format("{}.{:0{}}", date.ToIso(), fraction, kFractionDigits);
}

std::optional<DateTime> ToDate(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);

    int64_t fraction = 0;
    if (const size_t point = text.find('.'); point != std::string_view::npos) {
        const std::string_view digits = text.substr(point + 1);
        // More than seven digits are refused rather than rounded, as a tick is the smallest step.
        if (digits.empty() || digits.size() > size_t(kFractionDigits)) return std::nullopt;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            fraction = fraction * 10 + (c - '0');
        }
        // Scales a short fraction up to ticks: ".25" is read as 25 and becomes 2500000 after five
        // more zeros.
        for (size_t i = digits.size(); i < size_t(kFractionDigits); ++i) fraction *= 10;
        text = text.substr(0, point);
        if (text.find('T') == std::string_view::npos && text.find(' ') == std::string_view::npos)
            return std::nullopt;  // a fraction needs the seconds it belongs to
    }
    DateTime date;
    if (!DateTime::Parse(text, date)) return std::nullopt;
    return DateTime{date.ticks + fraction};
}

}  // namespace InvariantText

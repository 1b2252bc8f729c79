/*
 * Turns stored texts into numbers, flags, lists, vectors and maps, writes the time and number
 * texts shown to the player, and answers small questions about the screen, paths and delays. The
 * number readers share one route: an empty text or "-" becomes 0 at once, and the rest goes
 * through ParseNumber, which accepts the whole text or throws. List, vector and map readers cut
 * the text with Split first. The little state there is consists of the cached aspect ratio and the
 * device flags, which stay false until Initialize has run.
 */
#include "Kit/Utility/Utility.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "Kit/Database/Scramble.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Random.h"
#include "Platform/Scene/Component.h"
#include "Platform/Services/Device.h"

namespace {

// The result is a view into the caller's text, so it lives no longer than that text. A text of
// blanks alone gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Compares the text untrimmed: " - " is no dash here, so the number readers pass it on to
// ParseNumber, which throws.
bool IsEmptyOrDash(std::string_view text) { return text.empty() || text == "-"; }

[[noreturn]] void NotANumber(std::string_view text) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

// The whole text, blanks around it allowed and a leading "+" too, as a number in any locale's reading.
template <class T>
T ParseNumber(std::string_view text) {
    std::string_view digits = TrimBlanks(text);
    // std::from_chars refuses a leading "+", so it is dropped here. The look at the next character
    // keeps "+-5" unreadable, where dropping the sign would read it as -5; a lone "+" stays and
    // fails below.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // std::from_chars stops at the first character it cannot use and still reports success, so
    // "12abc" is refused only by comparing `end` with the end of the text. A value too large for T
    // comes back as an error and throws too.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) NotANumber(text);
    return value;
}

// Gives one piece more than there are separators: "a;;b" gives "a", "" and "b", and the empty text
// gives one empty piece. The pieces are copies and may outlive `text`.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// Without a point, find gives npos and substr keeps the whole text.
std::string_view BeforeFirstPoint(std::string_view text) { return text.substr(0, text.find('.')); }

// The suffixes of the short notation: none, thousands, millions, billions, trillions, then "aa" to "bz".
const std::array<std::string, 57>& MetricSuffixes() {
    static const auto suffixes = [] {
        std::array<std::string, 57> all{"", "k", "M", "B", "T"};
        size_t next = 5;
        // Two first letters times 26 second ones make 52 entries, which with the five before them
        // fill the 57 places exactly; another first letter needs a larger array.
        for (char first : {'a', 'b'})
            for (char second = 'a'; second <= 'z'; ++second) all[next++] = std::string{first, second};
        return all;
    }();
    return suffixes;
}

// The short notation steps from 900 on, not from 1000, so that 950 reads 0.9k rather than 950.
constexpr float kMetricStepFrom = 900;
// The step along the currency curve; the float sum passes 1 just after 0.95.
constexpr float kTrajectoryStep = 0.05f;
// A 9:16 screen, at 0.5625, stays just above this limit, while 1125 x 2436, at about 0.46, falls
// below it.
constexpr float kUltraWideRatio = 0.56f;
constexpr int kIphoneXWidth = 1125, kIphoneXHeight = 2436;

// The callback is taken by value so that the coroutine holds its own copy during the wait; a
// reference could outlive the caller's object.
Routine CallAfter(float seconds, std::function<void()> callback) {
    auto wait = Seconds(seconds);
    co_await wait;
    if (callback) callback();
}

}  // namespace

// Conversions ---------------------------------------------------------------------------------------------------------

double Utility::ToDouble(std::string_view text) { return IsEmptyOrDash(text) ? 0 : ParseNumber<double>(text); }

float Utility::ToFloat(std::string_view text) { return IsEmptyOrDash(text) ? 0 : ParseNumber<float>(text); }

// The fraction is cut off before parsing and so is never checked: "12.x" gives 12, and "-0.5"
// gives 0. Nothing before the point, as in ".5", throws.
int Utility::ToInt(std::string_view text) { return IsEmptyOrDash(text) ? 0 : ParseNumber<int>(BeforeFirstPoint(text)); }

long long Utility::ToLong(std::string_view text) {
    return IsEmptyOrDash(text) ? 0 : ParseNumber<long long>(BeforeFirstPoint(text));
}

bool Utility::ToBool(std::string_view text) {
    const std::string_view word = TrimBlanks(text);
    // Only the text's letters are lowered, so `expected` must be given in lower case. The
    // four-iterator std::equal also compares lengths, which refuses "tru" and the empty text.
    const auto equalsIgnoringCase = [word](std::string_view expected) {
        return std::equal(word.begin(), word.end(), expected.begin(), expected.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    throw std::invalid_argument(fmt::format("\"{}\" is neither true nor false", text));
}

std::vector<std::string> Utility::ToListString(std::string_view text) {
    if (IsEmptyOrDash(text)) return {};
    return Split(text, ';');
}

Vec3 Utility::ToVector3(std::string_view text) {
    if (IsEmptyOrDash(text)) return Vec3(0);
    std::string_view inner = text;
    // Brackets come off only as a pair; a single one stays in its piece and makes ToFloat throw.
    if (inner.size() >= 2 && inner.front() == '(' && inner.back() == ')') inner = inner.substr(1, inner.size() - 2);
    const auto pieces = Split(inner, ':');
    // Pieces after the third are ignored. Each piece follows ToFloat's rule for empty texts, so
    // "1::3" gives (1, 0, 3).
    if (pieces.size() < 3) throw std::invalid_argument(fmt::format("\"{}\" does not hold x:y:z", text));
    return {ToFloat(pieces[0]), ToFloat(pieces[1]), ToFloat(pieces[2])};
}

// Key-value texts -----------------------------------------------------------------------------------------------------

std::string Utility::DictionaryToString(const std::map<std::string, std::string>& map) {
    std::string text;
    for (const auto& [key, value] : map) {
        // Every entry holds at least "=", so the text is empty only before the first one and no
        // ";" is left at either end. Nothing is escaped: keys and values must be free of ";" and
        // "=" to read back.
        if (!text.empty()) text += ';';
        text += key + '=' + value;
    }
    return text;
}

std::map<std::string, std::string> Utility::StringToDictionary(std::string_view text) {
    std::map<std::string, std::string> map;
    for (const auto& piece : Split(text, ';')) {
        const auto parts = Split(piece, '=');
        // "a=" has two parts and is kept with an empty value; "a", "a=b=c" and the empty piece
        // after a last ";" are skipped.
        if (parts.size() == 2) map.emplace(parts[0], parts[1]);
    }
    return map;
}

// Texts for the player ------------------------------------------------------------------------------------------------

std::string Utility::ConvertToString(double seconds) {
    // Whole components of the span, cut toward zero.
    const auto total = static_cast<long long>(seconds);
    // 93,784 seconds make 1 day, 26 % 24 = 2 hours and 1,563 % 60 = 3 minutes, shown as "1d 2h".
    const long long days = total / 86'400, hours = total / 3'600 % 24, minutes = total / 60 % 60;
    if (days == 0 && seconds < 86'400) return fmt::format("{}h {}m", hours, minutes);
    return fmt::format("{}d {}h", days, hours);
}

std::string Utility::ConvertToMetricPrefixNotation(float d) {
    if (!std::isfinite(d)) return fmt::format("{}", d);
    const auto& suffixes = MetricSuffixes();
    size_t i = 0;
    while (i < suffixes.size() && d >= kMetricStepFrom) {
        // Flooring the hundreds before dividing by 10 cuts to one decimal: 1234 gives 12, then
        // 1.2. 950,000 becomes 950, which is still 900 or more, so it steps again to "0.9M".
        d = std::floor(d / 100.f) / 10.f;
        ++i;
    }
    std::string number;
    // Rounding first matters for exact halves: 12.25 gives "12.3", where the format alone would
    // give "12.2".
    if (d != std::trunc(d)) {
        // One decimal, a half rounded away from zero.
        number = fmt::format("{:.1f}", std::round(double(d) * 10) / 10);
    } else {
        number = fmt::format("{}", d);
    }
    // The largest float, about 3.4e38, takes 12 steps and ends at "ah", so the later suffixes are
    // spare.
    return number + (i < suffixes.size() ? suffixes[i] : std::string());
}

std::vector<Vec3> Utility::CalculateTrajectoryPoints(Vec3 spawnPoint, Vec3 spawnControlPoint, Vec3 endPoint,
                                                     Vec3 endControlPoint) {
    std::vector<Vec3> points;
    for (float t = 0; t <= 1; t += kTrajectoryStep) {
        const float u = 1 - t;
        // The weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8. `endControlPoint` takes
        // the third weight although it is the last parameter, and swapping it with `endPoint`
        // would still compile.
        points.push_back(u * u * u * spawnPoint + 3 * t * u * u * spawnControlPoint + 3 * t * t * u * endControlPoint +
                         t * t * t * endPoint);
    }
    return points;
}

// Screen and device ---------------------------------------------------------------------------------------------------

float Utility::ScreenRatio() {
    const float width = float(Device::ScreenWidth()), height = float(Device::ScreenHeight());
    if (width <= 0 || height <= 0) return 0;
    return height >= width ? width / height : height / width;
}

float Utility::AspectRatio() {
    // 0 means not measured yet, so the reading is tried again until the screen has a size. Later
    // turns of the screen do not change the kept value.
    if (_aspectRatio <= 0 && Device::ScreenHeight() > 0)
        _aspectRatio = float(Device::ScreenWidth()) / float(Device::ScreenHeight());
    return _aspectRatio;
}

bool Utility::IsUltraWide() {
    float ratio = AspectRatio();
    // Turns a landscape ratio into its portrait one: 2436 / 1125 is about 2.17 and becomes 0.46.
    if (ratio > 1) ratio = 1 / ratio;
    return ratio < kUltraWideRatio;
}

float Utility::DeviceAspectRatio() {
    return Device::ScreenWidth() > 0 ? float(Device::ScreenHeight()) / float(Device::ScreenWidth()) : 0;
}

bool Utility::IsiPhoneX() { return Device::ScreenWidth() == kIphoneXWidth && Device::ScreenHeight() == kIphoneXHeight; }

void Utility::Initialize() {
    isOldIphone = IsOlderIphone();
    isIphoneX = IsiPhoneX();
}

bool Utility::IsInternetAvailable() { return Device::IsOnline(); }

// Delayed calls -------------------------------------------------------------------------------------------------------

void Utility::RunAfterDelay(const Component& owner, float seconds, std::function<void()> callback) {
    // The routine's id is dropped here; a caller that may need to cancel the call uses the other
    // method.
    RunAfterDelayAndReturnCoroutine(owner, seconds, std::move(callback));
}

RoutineId Utility::RunAfterDelayAndReturnCoroutine(const Component& owner, float seconds,
                                                   std::function<void()> callback) {
    if (!owner.IsActiveAndEnabled()) return {};
    return Routines::Start(owner, CallAfter(seconds, std::move(callback)));
}

// Random picks --------------------------------------------------------------------------------------------------------

std::optional<int> Utility::GetRandomValueExceptArray(int min, int max, const std::vector<int>& exclude) {
    // Listing the allowed values first needs just one draw and keeps the odds equal: 1 to 5
    // without 2 leaves 1, 3 and 4. A range with `min` at or above `max` leaves none.
    std::vector<int> allowed;
    for (int value = min; value < max; ++value)
        if (std::find(exclude.begin(), exclude.end(), value) == exclude.end()) allowed.push_back(value);
    if (allowed.empty()) return std::nullopt;
    return allowed[Random::Range(0, int(allowed.size()))];
}

// Paths and texts -----------------------------------------------------------------------------------------------------

std::string Utility::GetPathForDownloadMeta() { return (Assets::DataFolder() / "metaData.csv").string(); }

std::string Utility::GetPathForDownloadedLanguageFile() { return (Assets::DataFolder() / "LanguageFile.tsv").string(); }

std::string Utility::GenerateMetaFilePropsKey(std::string_view path, DateTime date) {
    return fmt::format("{}_{}", path, date.ToIso());
}

std::string Utility::TrimBundleVersionString(std::string_view text) {
    std::string trimmed(TrimBlanks(text));
    std::erase(trimmed, '.');
    return trimmed;
}

// Reading back goes through this same call, so it needs the key the text was written with.
std::u16string Utility::Encrypt(std::u16string_view text, int key) { return Scramble::Apply(text, key); }

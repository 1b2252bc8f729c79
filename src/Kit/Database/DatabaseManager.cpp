#include "Kit/Database/DatabaseManager.h"

#include <cstdlib>
#include <optional>

#include "Kit/Configurations/RemoteConfigKey.h"
#include "Kit/Database/Scramble.h"
#include "Kit/Utility/InvariantText.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/Utf16.h"

namespace {

constexpr const char* kScrambleKeyEntry = "TINTGATE_SCRAMBLE_KEY";

// The packed date: the kind in the top two bits, the ticks in the other 62.
constexpr int kKindShift = 62;
constexpr uint64_t kTicksMask = (uint64_t(1) << kKindShift) - 1;
constexpr uint64_t kLocalKind = 2;
const int64_t kMaxTicks = DateTime::FromCivil(10000, 1, 1).ticks - 1;

std::optional<int32_t>& ChosenKey() {
    static std::optional<int32_t> key;
    return key;
}

/// The environment entry, read once; a text that is not a 32-bit integer is reported and the default kept.
int32_t KeyFromEnvironment() {
    const char* text = std::getenv(kScrambleKeyEntry);
    if (!text || !*text) return RemoteConfigKey::EncyptionStringKey;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 0);
    if (*end != '\0' || value < INT32_MIN || value > int64_t(UINT32_MAX)) {
        Log::Warning("{} is not a 32-bit integer; the default scramble key stays", kScrambleKeyEntry);
        return RemoteConfigKey::EncyptionStringKey;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::u16string Scrambled(std::string_view text) { return DatabaseManager::Encrypt(Utf16::FromUtf8(text)); }

/// The unscrambled text stored under `key`; empty when the entry is absent, empty, or not a text.
std::string StoredText(std::string_view key) {
    return Utf16::ToUtf8(DatabaseManager::Encrypt(Preferences::GetText16(Scrambled(key))));
}

void StoreText(std::string_view key, std::string_view value) {
    Preferences::SetText16(Scrambled(key), Scrambled(value));
}

template <class T, class Parse>
T ReadNumber(std::string_view key, T defaultValue, Parse parse) {
    const std::string text = StoredText(key);
    if (text.empty()) return defaultValue;
    return parse(text).value_or(defaultValue);
}

int64_t PackDate(DateTime date) {
    return static_cast<int64_t>((static_cast<uint64_t>(date.ticks) & kTicksMask) | kLocalKind << kKindShift);
}

/// Any kind reads back: the platform's clock has no zone, so universal and local ticks are the same ticks.
std::optional<DateTime> UnpackDate(int64_t packed) {
    const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(packed) & kTicksMask);
    if (ticks > kMaxTicks) return std::nullopt;
    return DateTime{ticks};
}

}  // namespace

int32_t DatabaseManager::ScrambleKey() {
    auto& key = ChosenKey();
    if (!key) key = KeyFromEnvironment();
    return *key;
}

void DatabaseManager::SetScrambleKey(int32_t key) { ChosenKey() = key; }

std::u16string DatabaseManager::Encrypt(std::u16string_view text) { return Scramble::Apply(text, ScrambleKey()); }

void DatabaseManager::SetInt(std::string_view key, int value) { StoreText(key, InvariantText::FromInt(value)); }

int DatabaseManager::GetInt(std::string_view key, int defaultValue) {
    return ReadNumber(key, defaultValue, InvariantText::ToInt);
}

void DatabaseManager::SetFloat(std::string_view key, float value) { StoreText(key, InvariantText::FromFloat(value)); }

float DatabaseManager::GetFloat(std::string_view key, float defaultValue) {
    return ReadNumber(key, defaultValue, InvariantText::ToFloat);
}

void DatabaseManager::SetDouble(std::string_view key, double value) {
    StoreText(key, InvariantText::FromDouble(value));
}

double DatabaseManager::GetDouble(std::string_view key, double defaultValue) {
    return ReadNumber(key, defaultValue, InvariantText::ToDouble);
}

void DatabaseManager::SetString(std::string_view key, std::string_view value) { StoreText(key, value); }

std::string DatabaseManager::GetString(std::string_view key, std::string_view defaultValue) {
    // The scrambled default comes back when the entry is absent or not a text, and unscrambles to the default.
    return Utf16::ToUtf8(Encrypt(Preferences::GetText16(Scrambled(key), Scrambled(defaultValue))));
}

void DatabaseManager::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

bool DatabaseManager::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void DatabaseManager::SetTime(std::string_view key, DateTime value) {
    Preferences::SetText16(Scrambled(key), Utf16::FromUtf8(InvariantText::FromInt(PackDate(value))));
}

DateTime DatabaseManager::GetTime(std::string_view key, DateTime defaultValue) {
    const std::string text = Utf16::ToUtf8(Preferences::GetText16(Scrambled(key)));
    const auto packed = InvariantText::ToInt64(text);
    if (!packed) return defaultValue;
    return UnpackDate(*packed).value_or(defaultValue);
}

bool DatabaseManager::HasKey(std::string_view key) { return Preferences::HasKey(Scrambled(key)); }
void DatabaseManager::RemoveKey(std::string_view key) { Preferences::DeleteKey(Scrambled(key)); }
bool DatabaseManager::Save() { return Preferences::Save(); }

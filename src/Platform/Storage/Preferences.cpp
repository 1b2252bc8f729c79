/*
 * Keeps the settings in one process-wide map and turns that map into JSON text and back. UTF-8
 * keys are converted to 16-bit units first, then looked up or changed by file-local helpers that
 * load the file on first use. A real change sets a dirty flag, which Save tests before writing and
 * clears only once the write has succeeded. Encode and Decode translate keys and texts between
 * their form in memory and their form in the file. The shared state has no lock, so the calls must
 * stay on one thread.
 */
#include "Platform/Storage/Preferences.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Utf16.h"

namespace {

constexpr std::string_view kFileName = "preferences.json";
constexpr std::string_view kTag = "~u16:";
constexpr std::u16string_view kTag16 = u"~u16:";
constexpr int kHexDigitsPerUnit = 4;

using Value = std::variant<int, float, std::u16string>;

// The transparent std::less<> lets a u16string_view be looked up without building a string.
// Iteration follows the 16-bit unit values, which gives the file its stable key order.
struct Store {
    std::map<std::u16string, Value, std::less<>> entries;
    bool loaded = false;
    bool dirty = false;
};

Store& Get() {
    static Store store;
    return store;
}

// Load sets the loaded flag before it touches the disk, so a missing or damaged file is tried once
// and not again on every access.
Store& Loaded() {
    if (!Get().loaded) Preferences::Load();
    return Get();
}

// Gives null both for an absent key and for a value of another type, which is how the getters
// reach their fallback. The pointer leads into the map and holds only until that entry is replaced
// or removed, so callers copy the value at once.
template <class T>
const T* Find(std::u16string_view key) {
    auto& entries = Loaded().entries;
    auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

void Put(std::u16string_view key, Value value) {
    auto& store = Loaded();
    auto found = store.entries.find(key);
    // Variant equality compares the type as well as the value: int 1 over float 1.0 counts as a
    // change, while storing int 1 twice leaves the store unchanged and spares a write.
    if (found != store.entries.end() && found->second == value) return;
    store.entries.insert_or_assign(std::u16string(key), std::move(value));
    store.dirty = true;
}

void Remove(std::u16string_view key) {
    auto& store = Loaded();
    auto found = store.entries.find(key);
    if (found == store.entries.end()) return;
    store.entries.erase(found);
    store.dirty = true;
}

/// The shortest text that reads back as the same float, always with a point so that it reads back as a float.
std::string FloatText(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    // The shortest text may lack a point: 1 becomes "1.0", and 1e+20 becomes "1.0e+20" because the
    // ".0" has to go before the exponent. Without it, 1 would reload as an int and GetFloat would
    // miss it.
    if (text.find('.') == std::string::npos) {
        const size_t exponent = text.find('e');
        text.insert(exponent == std::string::npos ? text.size() : exponent, ".0");
    }
    return text;
}

// Encode must come first: dump() throws on a string that is not valid UTF-8, and a lone surrogate
// would be one. The tagged form is plain ASCII.
std::string QuotedJson(std::u16string_view text) { return nlohmann::json(Preferences::Encode(text)).dump(); }

std::string FileText(const Store& store) {
    std::string text = "{";
    // The separator goes before each entry and changes after the first, so no comma trails the
    // last one. An empty store gives "{}" and a newline.
    const char* separator = "\n";
    for (const auto& [key, value] : store.entries) {
        text += separator;
        text += "  " + QuotedJson(key) + ": ";
        if (auto* i = std::get_if<int>(&value)) text += std::to_string(*i);
        if (auto* f = std::get_if<float>(&value)) text += FloatText(*f);
        if (auto* s = std::get_if<std::u16string>(&value)) text += QuotedJson(*s);
        separator = ",\n";
    }
    text += store.entries.empty() ? "}\n" : "\n}\n";
    return text;
}

std::optional<Value> ReadValue(const nlohmann::json& json) {
    if (json.is_number_integer()) {
        // Unsigned numbers come in as their own kind: compare them without a sign.
        if (json.is_number_unsigned()) {
            // The bound is checked in 64 bits before narrowing: 2147483647 is kept, 2147483648 is
            // refused instead of wrapping to a negative int.
            const auto u = json.get<uint64_t>();
            if (u <= uint64_t(std::numeric_limits<int>::max())) return int(u);
            return std::nullopt;
        }
        const auto i = json.get<int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return int(i);
        return std::nullopt;
    }
    if (json.is_number_float()) {
        const auto f = float(json.get<double>());
        // A number can fit a double and still be too large for a float, such as 1e39; such an
        // entry is refused, so the store holds finite floats only.
        if (std::isfinite(f)) return f;
        return std::nullopt;
    }
    if (json.is_string()) {
        if (auto text = Preferences::Decode(json.get_ref<const std::string&>())) return Value(std::move(*text));
    }
    return std::nullopt;
}

// Bad entries are skipped one by one and the rest still load. Loading does not mark the store
// dirty, so a skipped entry stays in the file until a later change is saved, which rewrites the
// whole file without it.
void ReadEntries(const std::filesystem::path& path, const nlohmann::json& object, Store& store) {
    for (const auto& [jsonKey, jsonValue] : object.items()) {
        auto key = Preferences::Decode(jsonKey);
        auto value = ReadValue(jsonValue);
        if (!key || !value) {
            Log::Warning("\"{}\": skipped the entry \"{}\": {} is not an int, a float or a text", path.string(),
                         jsonKey, jsonValue.dump());
            continue;
        }
        // Two different JSON keys can decode to the same key: "a" and "~u16:0061" both mean "a".
        // The one visited later wins.
        store.entries.insert_or_assign(std::move(*key), std::move(*value));
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::filesystem::path Preferences::FilePath() {
    const auto& folder = Assets::DataFolder();
    return folder.empty() ? std::filesystem::path() : folder / kFileName;
}

void Preferences::Load() {
    Store& store = Get();
    // Everything in memory is dropped first, unsaved changes included, and dirty returns to false.
    // Each early return below therefore leaves a valid, empty, loaded store.
    store = Store{.loaded = true};
    const auto path = FilePath();
    if (path.empty()) return;

    Files::ReadStatus status;
    const auto text = Files::Read(path, &status);
    if (status == Files::ReadStatus::Missing) return;
    if (!text) {
        Files::KeepAside(path, "the preferences cannot be read; starting afresh");
        return;
    }
    // A flat object needs one level; deep nesting is a damaged or hostile file, and writing it into a log recurses.
    constexpr int kMaxDepth = 8;
    // With exceptions turned off, a syntax error yields a discarded value. Text that nests too
    // deeply is given the same value without being parsed, so one branch handles both.
    const auto json = JsonNestsDeeperThan(*text, kMaxDepth) ? nlohmann::json(nlohmann::json::value_t::discarded)
                                                            : nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Files::KeepAside(path, "the preferences are not a JSON object; starting afresh");
        return;
    }
    ReadEntries(path, json, store);
}

bool Preferences::Save() {
    // Uses Get and not Loaded: a store that was never loaded has nothing to save, so the file is
    // not read just to find that out.
    Store& store = Get();
    if (!store.dirty) return true;
    const auto path = FilePath();
    // A failed write returns before dirty is cleared, which is what makes the next Save try again.
    // An empty path skips the write and counts as saved.
    if (!path.empty() && !Files::WriteAtomic(path, FileText(store))) return false;
    store.dirty = false;
    return true;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    // The temporary key lives until the end of this statement; the pointer kept afterwards leads
    // into the store, not into the key.
    auto* value = Find<int>(Utf16::FromUtf8(key));
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    auto* value = Find<float>(Utf16::FromUtf8(key));
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    auto* value = Find<std::u16string>(Utf16::FromUtf8(key));
    return value ? Utf16::ToUtf8(*value) : std::string(fallback);
}

std::u16string Preferences::GetText16(std::u16string_view key, std::u16string_view fallback) {
    auto* value = Find<std::u16string>(key);
    return value ? *value : std::u16string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Put(Utf16::FromUtf8(key), value); }

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: refused to store {} under \"{}\"", value, key);
        return;
    }
    Put(Utf16::FromUtf8(key), value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(Utf16::FromUtf8(key), Utf16::FromUtf8(value));
}

void Preferences::SetText16(std::u16string_view key, std::u16string_view value) { Put(key, std::u16string(value)); }

bool Preferences::HasKey(std::string_view key) { return HasKey(Utf16::FromUtf8(key)); }
bool Preferences::HasKey(std::u16string_view key) { return Loaded().entries.contains(key); }
void Preferences::DeleteKey(std::string_view key) { Remove(Utf16::FromUtf8(key)); }
void Preferences::DeleteKey(std::u16string_view key) { Remove(key); }

void Preferences::DeleteAll() {
    auto& store = Loaded();
    if (store.entries.empty()) return;
    store.entries.clear();
    store.dirty = true;
}

// Text that itself begins with the tag is also written as hex, since Decode would otherwise take
// it for a tagged form. Each unit is written from its highest four bits down, so 0xD800 gives
// "d800".
std::string Preferences::Encode(std::u16string_view text) {
    const bool plain =
        Utf16::IsWellFormed(text) && text.find(u'\0') == std::u16string_view::npos && !text.starts_with(kTag16);
    if (plain) return Utf16::ToUtf8(text);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string tagged(kTag);
    for (char16_t unit : text)
        for (int shift = 12; shift >= 0; shift -= 4) tagged += kDigits[(unit >> shift) & 0xF];
    return tagged;
}

std::optional<std::u16string> Preferences::Decode(std::string_view text) {
    if (!text.starts_with(kTag)) return Utf16::FromUtf8(text);
    text.remove_prefix(kTag.size());
    // A tagged form must hold whole units, which also keeps text[i + k] in range below. The tag
    // alone is valid and gives an empty text.
    if (text.size() % kHexDigitsPerUnit != 0) return std::nullopt;
    std::u16string units;
    for (size_t i = 0; i < text.size(); i += kHexDigitsPerUnit) {
        unsigned unit = 0;
        for (int k = 0; k < kHexDigitsPerUnit; ++k) {
            const int digit = HexValue(text[i + k]);
            if (digit < 0) return std::nullopt;
            // Each digit moves the earlier ones up four bits: "00e9" goes 0, 0, 0xE, 0xE9.
            // Upper-case digits are accepted too, though Encode writes lower case.
            unit = unit << 4 | unsigned(digit);
        }
        units += char16_t(unit);
    }
    return units;
}

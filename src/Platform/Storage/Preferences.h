#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The engine's key-value store for small settings: ints, floats and texts under text keys, kept in memory and
/// written to "preferences.json" in the player's data folder by Save (and by the app at pause and quit, via Flush).
///
/// The type read back is the type written: GetInt of a key that holds a float or a text gives the fallback, and so
/// does GetFloat of an int. Setting a key replaces its value and its type.
///
/// File: one flat JSON object, keys in sorted order. Ints are JSON integers; floats are always written with a point
/// ("1.0", "0.25", "1.5e+20"), with the fewest digits that read back as the same float, so they stay floats on
/// reload; texts are JSON strings. Keys and texts may be any 16-bit text, and are written in one of two forms:
///   - as the UTF-8 string itself, when it is plain Unicode (no lone surrogate), holds no U+0000, and does not begin
///     with "~u16:";
///   - otherwise as "~u16:" followed by four lowercase hex digits per 16-bit unit: "~u16:d800" is a lone surrogate.
/// So readable text stays readable, and the scrambled texts of the game round-trip exactly. A file that cannot be
/// read or parsed, or whose top level is not an object, is kept aside (see Files::KeepAside) and a fresh store
/// begins; an entry of another kind (null, array, an int beyond 32 bits) is skipped with a warning.
///
/// Without a data folder (tests, tools) the store lives in memory only and Save succeeds without writing.
/// Main thread only.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    /// The text as UTF-8 (a lone surrogate as its three-byte form, see Utf16.h).
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// The text as 16-bit units, exactly as stored, under a 16-bit key.
    static std::u16string GetText16(std::u16string_view key, std::u16string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    /// A float that is not finite cannot be written to the file: it is refused with a warning.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetText16(std::u16string_view key, std::u16string_view value);

    static bool HasKey(std::string_view key);
    static bool HasKey(std::u16string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteKey(std::u16string_view key);
    static void DeleteAll();

    /// Writes the store atomically when it changed since it was loaded or last saved. False (with an error logged)
    /// when the file could not be written; the changes stay in memory and a later Save tries again.
    static bool Save();
    /// The app's hook at pause and quit: saves what changed.
    static bool Flush() { return Save(); }
    /// Reads the file of the current data folder, replacing what is in memory. Called by the first access when no
    /// one has called it before.
    static void Load();

    /// Where the store lives: preferences.json in the data folder; empty without a data folder.
    static std::filesystem::path FilePath();

    /// One key or text in the file's form (see above), and back; nothing when a tagged form is malformed.
    static std::string Encode(std::u16string_view text);
    static std::optional<std::u16string> Decode(std::string_view text);
};

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Core/Time.h"

/// Typed settings kept in the engine's preferences, never in the clear: every key, and every value but dates, is
/// stored as text passed through the scramble (Scramble.h) with one fixed key.
///
/// Stored forms, under the scrambled key:
///   - int, float, double: the scrambled invariant number text (InvariantText.h), the same in every locale;
///   - bool: as the int 1 or 0;
///   - text: the scrambled text;
///   - date: the decimal text of its packed 64-bit value, not scrambled: the low 62 bits hold the ticks and the top
///     two bits the kind (0 unspecified, 1 universal, 2 local). Dates are written as local; the platform's clock has
///     no zone, so a local date keeps its ticks.
/// An absent or empty entry reads as the caller's default, and so does one that cannot be read (a number text that
/// is not a number, an entry of another type, a date out of range); nothing is logged.
///
/// Texts are UTF-8 (see Utf16.h: any 16-bit text survives the trip). Set does not write the disk; Save does, and so
/// does the app at pause and quit. Main thread only.
class DatabaseManager {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    /// The stored text when the key is there (an empty stored text gives the empty text), else the default.
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetBool(std::string_view key, bool value);
    /// True only when the stored int is exactly 1.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetTime(std::string_view key, DateTime value);
    static DateTime GetTime(std::string_view key, DateTime defaultValue);

    /// Whether the store holds the scrambled key.
    static bool HasKey(std::string_view key);
    static void RemoveKey(std::string_view key);
    /// Writes the preferences to disk; false when that failed (the values stay in memory).
    static bool Save();

    /// The scramble with the key in use.
    static std::u16string Encrypt(std::u16string_view text);

    /// The scramble key in use: the one set at start, else the environment entry TINTGATE_SCRAMBLE_KEY (a 32-bit
    /// integer, decimal or 0x-hex) read once, else RemoteConfigKey::EncyptionStringKey.
    static int32_t ScrambleKey();
    /// Chooses the scramble key; call it at start, before the first access, since entries written under one key
    /// read as absent under another.
    static void SetScrambleKey(int32_t key);
};

#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/UI/UIEvent.h"

/// The game's words in the player's language.
///
/// Each language is a flat JSON object of key and text in assets/Localization/<code>.json, as
/// {"LevelComplete.Title": "Level Complete!", "Coins.Count": "{0} coins"}. A text may hold numbered places "{0}",
/// "{1}" that Get fills with its arguments. A key missing from the language falls back to English, then to the key
/// itself (logged once per key).
class Localization {
public:
    static constexpr const char* kFallbackLanguage = "en";

    /// Switches to a language, loading its table, and tells every listener; false (nothing changes) when there is
    /// no table for it.
    static bool SetLanguage(std::string_view code);
    static const std::string& Language();
    /// Raised after each switch of language.
    static UIEvent<>& LanguageChanged();

    /// The text of `key`, with "{0}", "{1}"... replaced by the arguments in order.
    template <class... Args>
    static std::string Get(std::string_view key, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return Lookup(key);
        } else {
            return Format(Lookup(key), {fmt::format("{}", args)...});
        }
    }
    static bool Has(std::string_view key);

    /// Fills numbered places in a template: "{1} of {0}" with {"3", "5"} gives "5 of 3"; an unknown place stays.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);
    /// Adds or replaces a language's table in memory (content that is not a file, tests).
    static void SetTable(std::string code, std::map<std::string, std::string, std::less<>> table);
    /// Reads a table from JSON text; false, with the error logged naming `source`, when it is not a flat object
    /// of strings.
    static bool ParseTable(std::string_view json, std::string_view source,
                           std::map<std::string, std::string, std::less<>>& table);

private:
    static std::string Lookup(std::string_view key);
};

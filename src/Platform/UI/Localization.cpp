/*
 * Holds every loaded language in one shared state and answers lookups from the current language
 * first, then from the fallback. A table comes either from SetTable or from its JSON file on first
 * need, and stays in memory afterwards. Switching language first makes sure a table can be had,
 * then stores the code, then tells the listeners.
 */
#include "Platform/UI/Localization.h"

#include <nlohmann/json.hpp>
#include <set>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"

namespace {
using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    std::map<std::string, Table, std::less<>> tables;
    std::string language = Localization::kFallbackLanguage;
    // Keys already warned about. The set is shared by all languages, so a key missing in two of
    // them is logged once.
    std::set<std::string, std::less<>> reported;
    UIEvent<> changed;
};

// The state is built on the first call, so static initialisers elsewhere can use it whatever order
// they run in.
State& Texts() {
    static State state;
    return state;
}

/// The table of a language, loaded from its file the first time; nullptr when there is none.
const Table* TableOf(std::string_view code) {
    State& s = Texts();
    // A table in memory wins over the file. A failed load is not kept, so the next call tries the
    // file again.
    if (auto it = s.tables.find(code); it != s.tables.end()) return &it->second;
    const std::string path = fmt::format("Localization/{}.json", code);
    if (!Assets::Exists(path)) return nullptr;
    const auto text = Assets::ReadText(path);
    Table table;
    if (!text || !Localization::ParseTable(*text, path, table)) return nullptr;
    // Map entries do not move when others are added, so the returned pointer outlives later loads.
    return &s.tables.emplace(std::string(code), std::move(table)).first->second;
}
}  // namespace

bool Localization::ParseTable(std::string_view json, std::string_view source, Table& table) {
    // The last argument turns exceptions off: broken JSON comes back as a discarded value.
    const auto parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("{}: not a JSON object of texts", source);
        return false;
    }
    for (const auto& [key, value] : parsed.items()) {
        if (!value.is_string()) {
            Log::Error("{}: \"{}\" is not a text", source, key);
            return false;
        }
        // Entries read before a bad one stay in `table`, so the caller should drop it on false, as
        // TableOf does.
        table[key] = value.get<std::string>();
    }
    return true;
}

// Replaces the whole table without raising LanguageChanged; texts already written keep their words
// until refreshed.
void Localization::SetTable(std::string code, Table table) { Texts().tables[std::move(code)] = std::move(table); }

bool Localization::SetLanguage(std::string_view code) {
    if (!TableOf(code)) {
        Log::Warning("No texts for language \"{}\"", code);
        return false;
    }
    // Stored before the event, as listeners look their texts up again while it runs.
    Texts().language = std::string(code);
    Texts().changed.Invoke();
    return true;
}

const std::string& Localization::Language() { return Texts().language; }

UIEvent<>& Localization::LanguageChanged() { return Texts().changed; }

bool Localization::Has(std::string_view key) {
    for (std::string_view code : {std::string_view(Texts().language), std::string_view(kFallbackLanguage)})
        if (const Table* table = TableOf(code); table && table->contains(key)) return true;
    return false;
}

std::string Localization::Lookup(std::string_view key) {
    for (std::string_view code : {std::string_view(Texts().language), std::string_view(kFallbackLanguage)})
        if (const Table* table = TableOf(code))
            if (auto it = table->find(key); it != table->end()) return it->second;
    if (Texts().reported.emplace(key).second) Log::Warning("No text for \"{}\" in \"{}\"", key, Texts().language);
    return std::string(key);
}

std::string Localization::Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    digits &= pattern[k] >= '0' && pattern[k] <= '9';
                    // A character that is no digit spoils the index, but `digits` is then false
                    // and the index goes unused.
                    index = index * 10 + size_t(pattern[k] - '0');
                }
                if (digits && index < arguments.size()) {
                    out += arguments[index];
                    // The loop's own step passes the brace. The inserted argument is not scanned,
                    // so braces in it stay as they are.
                    i = close;
                    continue;
                }
            }
        }
        // Also reached by a place that cannot be filled: with one argument, "{2}" fails the index
        // test, so its brace is copied and the rest follows as plain letters.
        out.push_back(pattern[i]);
    }
    return out;
}

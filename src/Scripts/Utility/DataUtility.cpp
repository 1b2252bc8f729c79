#include "Scripts/Utility/DataUtility.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;  // keeps members in the order they were added

namespace {

constexpr int kIndent = 2;
/// Deeper nesting than any record of the game is a damaged or hostile file; refusing it keeps the recursive writer
/// (and its indentation, which grows with the square of the depth) from running away.
constexpr int kMaxDepth = 64;
constexpr std::string_view kDamaged = "the save file is not a JSON object; a new one is started";

// The files: on disk, or in memory for the run when there is no data folder -----------------------------------------

std::map<std::string, std::string>& MemoryFiles() {
    static std::map<std::string, std::string> files;
    return files;
}

bool InMemory() { return Assets::DataFolder().empty(); }

std::optional<std::string> ReadFile(const fs::path& path, Files::ReadStatus& status) {
    if (!InMemory()) return Files::Read(path, &status);
    const auto found = MemoryFiles().find(path.string());
    status = found == MemoryFiles().end() ? Files::ReadStatus::Missing : Files::ReadStatus::Ok;
    return found == MemoryFiles().end() ? std::nullopt : std::optional(found->second);
}

bool WriteFile(const fs::path& path, std::string_view text) {
    if (!InMemory()) return Files::WriteAtomic(path, text);
    MemoryFiles()[path.string()] = std::string(text);
    return true;
}

bool KeepAside(const fs::path& path) {
    if (!InMemory()) return !Files::KeepAside(path, kDamaged).empty();
    Log::Warning("Dropped the save file \"{}\": {}", path.string(), kDamaged);
    MemoryFiles().erase(path.string());
    return true;
}

// Parsing ------------------------------------------------------------------------------------------------------------

/// The file's object; nothing when the text is not one.
std::optional<Json> ParseObject(std::string_view text) {
    if (JsonNestsDeeperThan(text, kMaxDepth)) return std::nullopt;
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

}  // namespace

fs::path DataUtility::PathOf(std::string_view fileName) {
    fs::path path = Assets::DataFolder();
    path += "/";
    path += std::string(fileName) + ".json";
    return path;
}

DataUtility::Member DataUtility::FindMember(std::string_view fileName, std::string_view key) {
    Files::ReadStatus status;
    const auto text = ReadFile(PathOf(fileName), status);
    if (status == Files::ReadStatus::Missing) return {Lookup::NoValue, {}};
    if (!text) return {Lookup::Unreadable, "the save file cannot be read"};
    if (text->empty()) return {Lookup::NoValue, {}};
    const auto object = ParseObject(*text);
    if (!object) return {Lookup::Unreadable, std::string(kDamaged)};
    const auto found = object->find(key);
    if (found == object->end()) return {Lookup::NoValue, {}};
    // The double-encoded form holds the value's text in a string; a value written by hand is its own text.
    return {Lookup::Value, found->is_string() ? found->get<std::string>() : found->dump()};
}

namespace {

/// One read, change and write of the file; false with the reason when a step failed.
bool SetOnce(const fs::path& path, std::string_view key, const std::function<std::string()>& value,
             std::string& failure) {
    try {
        Files::ReadStatus status;
        const auto text = ReadFile(path, status);
        if (status == Files::ReadStatus::Unreadable) {
            failure = fmt::format("cannot read \"{}\"", path.string());
            return false;
        }
        Json object = Json::object();
        if (text) {
            if (auto parsed = ParseObject(*text)) {
                object = std::move(*parsed);
            } else if (!KeepAside(path)) {
                failure = fmt::format("cannot keep the damaged \"{}\" aside", path.string());
                return false;  // never write over what could not be kept
            }
        }
        object[std::string(key)] = value();
        if (!WriteFile(path, object.dump(kIndent, ' ', false, Json::error_handler_t::replace))) {
            failure = fmt::format("cannot write \"{}\"", path.string());
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        failure = e.what();
        return false;
    }
}

}  // namespace

bool DataUtility::SetMember(std::string_view fileName, std::string_view key, const std::function<std::string()>& value,
                            int attempts, bool logFailures, std::string* lastFailure) {
    const fs::path path = PathOf(fileName);
    std::string failure;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (SetOnce(path, key, value, failure)) return true;
        if (logFailures) Log::Error("WENDREL {}", failure);
    }
    if (lastFailure) *lastFailure = failure;
    return false;
}

/*
 * Turns each call into one JSON line and appends it to the journal, first moving a full file
 * aside; without a data folder it writes nothing.
 */
#include "Platform/Services/AnalyticsJournal.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Platform/Core/Assets.h"
#include "Platform/Storage/Files.h"

namespace AnalyticsJournal {

void Write(std::string_view service, std::string_view event, const AnalyticsParameters& parameters) {
    const std::filesystem::path folder = Assets::DataFolder();
    if (folder.empty()) return;
    const std::filesystem::path path = folder / kFile;
    std::error_code error;
    // The size is checked before appending, so the last line may carry a file past the limit. For
    // a missing file file_size returns the largest value and sets the error, hence the second
    // test.
    if (std::filesystem::file_size(path, error) >= uintmax_t(kRotateBytes) && !error)
        std::filesystem::rename(path, folder / kRotatedFile, error);
    // Keeps insertion order; a repeated key keeps its last value.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) std::visit([&values, &key](const auto& v) { values[key] = v; }, value);
    nlohmann::ordered_json line;
    line["service"] = service;
    line["event"] = event;
    line["parameters"] = std::move(values);
    // Replacement characters keep a line valid whatever bytes a name or a value holds.
    Files::AppendLine(path, line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace AnalyticsJournal

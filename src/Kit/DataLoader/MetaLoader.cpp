/*
 * Turns comma-separated text into handler calls, one data row at a time. Loading first merges the
 * registered tables into the private map, since rows are matched against that map alone, then
 * fetches the text and walks it once from top to bottom. Lines are views into that text, which
 * must outlive the walk; cells are copied into strings of their own.
 */
#include "Kit/DataLoader/MetaLoader.h"

#include <filesystem>
#include <utility>

#include "Kit/Logger/LogSystem.h"
#include "Kit/Utility/Utility.h"
#include "Platform/Core/Assets.h"
#include "Platform/Storage/Files.h"

namespace {

// The result has at least one cell, so callers may take front() even of an empty line; "a,,b"
// gives "a", "" and "b".
std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        cells.emplace_back(
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return cells;
        start = comma + 1;
    }
}

// The lines as a text reader gives them: a final line break ends the last line rather than starting an empty one.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

void MetaLoader::LoadData() {
    BindMetaTables();
    LoadDataUsingCSV(LoadResourcesMetaFileData());
}

void MetaLoader::BindMetaTables() { Utility::AddDictionaryElementInDictionary(AllMetaTables, &MetaTables); }

std::string MetaLoader::LoadResourcesMetaFileData() {
    const std::string path = Utility::GetPathForDownloadMeta();
    // With the error code passed, a failed lookup gives false instead of throwing, and the shipped
    // text is used.
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        if (auto text = Files::Read(path)) {
            LogSystem::Log(" >>>>>> Loaded File: " + path);
            return *text;
        }
    }
    return Assets::ReadText(kShippedResource).value_or(std::string());
}

bool MetaLoader::LoadDataUsingCSV(std::string_view text) {
    const auto lines = Lines(text);
    size_t tablesFed = 0;
    std::string lastFed;
    bool anyFed = false;
    size_t at = 0;
    while (at < lines.size()) {
        const std::string table = Cells(lines[at++]).front();
        const auto handler = AllMetaTables.find(table);
        bool header = true;
        while (at < lines.size()) {
            auto row = Cells(lines[at++]);
            // Tested before the header skip, so a table that ends right after its name still
            // closes.
            if (row.front() == kEndMarker) break;
            if (std::exchange(header, false)) continue;
            // Rows of an unbound table are still consumed, up to its end marker.
            if (handler == AllMetaTables.end()) continue;
            // Counts a table at its first row, not per row: three rows running for one table add
            // 1.
            if (!anyFed || lastFed != table) ++tablesFed;
            anyFed = true;
            lastFed = table;
            handler->second(row);
        }
    }
    return tablesFed == AllMetaTables.size();
}

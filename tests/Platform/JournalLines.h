#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

/// The objects of a journal of JSON lines (one object a line, as the analytics stand-ins write) from line `read` on;
/// `read` moves past them, so that the next call hands back only what was written since.
template <class Json = nlohmann::json>
std::vector<Json> JournalLinesSince(const std::filesystem::path& file, int& read) {
    std::vector<Json> lines;
    std::ifstream in(file);
    int index = 0;
    for (std::string line; std::getline(in, line); ++index)
        if (index >= read) lines.push_back(Json::parse(line));
    read = index;
    return lines;
}

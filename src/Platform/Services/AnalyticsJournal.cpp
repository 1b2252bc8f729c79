#include "Platform/Services/AnalyticsJournal.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Platform/Core/Assets.h"
#include "Platform/Storage/Files.h"

namespace AnalyticsJournal {

void Write(std::string_view service, std::string_view event, const nlohmann::json& parameters) {
    const std::filesystem::path folder = Assets::DataFolder();
    if (folder.empty()) return;
    const std::filesystem::path path = folder / kFile;
    std::error_code error;
    if (std::filesystem::file_size(path, error) >= uintmax_t(kRotateBytes) && !error)
        std::filesystem::rename(path, folder / kRotatedFile, error);
    const nlohmann::json line = {{"service", service},
                                 {"event", event},
                                 {"parameters", parameters.is_null() ? nlohmann::json::object() : parameters}};
    // Replacement characters keep a line valid whatever bytes a name or a value holds.
    Files::AppendLine(path, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace AnalyticsJournal

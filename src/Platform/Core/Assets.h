#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where the game's files are: the shipped assets, an optional folder whose files replace shipped ones of the same
/// relative path, and the player's data folder.
class Assets {
public:
    static void SetRoots(std::filesystem::path shipped, std::filesystem::path overrides = {});
    /// The file of an asset by relative path ("Levels/001.json"), the override first; empty when neither exists.
    static std::filesystem::path Find(std::string_view relative);
    static bool Exists(std::string_view relative) { return !Find(relative).empty(); }
    /// The whole file as text, or nothing (with an error logged) when it is missing or unreadable.
    static std::optional<std::string> ReadText(std::string_view relative);
    /// The shipped folder: next to the program or above it (a build folder below the source tree), or an
    /// installation's share/tintgate/assets; the program is found through the system, not through `argv0`, when it can.
    static std::filesystem::path DefaultRoot(const char* argv0);

    static void SetDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }
    /// The player's data folder, where saves and preferences live.
    static const std::filesystem::path& DataFolder() { return dataFolder; }

private:
    static inline std::filesystem::path shipped, overrides, dataFolder;
};

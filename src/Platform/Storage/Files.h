#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The player's files: read whole, written whole. Every save, preference and journal goes through WriteAtomic, so a
/// crash or a full disk leaves the old file or the new one, never a mix of both.
namespace Files {

enum class ReadStatus {
    Ok,
    Missing,     // nothing at that path: a first run
    Unreadable,  // something is there but cannot be read (a folder, no permission, an I/O error)
};

/// The whole file as bytes; nothing when it is missing or unreadable, and `status` (when given) says which.
std::optional<std::string> Read(const std::filesystem::path& path, ReadStatus* status = nullptr);

/// Replaces the file with `bytes`: writes a temporary file beside it, syncs it to disk, renames it over the target
/// and syncs the folder. Creates missing parent folders. On any failure the old file is untouched, the temporary
/// file is removed, an error naming the file is logged, and the result is false.
bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);

/// Adds one line (a newline is put after it) to the end of a journal, in a single write, so that a reader never
/// meets half a line; creates the file and its folder when missing. Journals only: a file that must stay whole goes
/// through WriteAtomic. False, with an error logged, when it failed.
bool AppendLine(const std::filesystem::path& path, std::string_view line);

/// The name of the temporary file that WriteAtomic uses for `path`; a leftover from a crash is simply overwritten.
std::filesystem::path TemporaryFor(const std::filesystem::path& path);

/// Moves a damaged file out of the way, to the first free "NAME.damaged-N" beside it, and logs why, so the player's
/// data is kept for a look later while the game starts afresh. Returns the new path, or empty when it failed.
std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view reason);

}  // namespace Files

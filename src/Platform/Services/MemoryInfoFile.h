#pragma once

#include <memory>
#include <optional>
#include <string>

/// The system's memory information file ("/proc/meminfo"), whose text the game reads itself to judge how much an
/// advert may take. Here the stand-in writes the text from the memory that the stand-ins' settings give the device
/// (StandIns::FreeMemoryKb()), so a phone short of memory can be played; a negative amount means no file at all.
class MemoryInfoFile {
public:
    virtual ~MemoryInfoFile() = default;

    /// The file's whole text, or nothing when the device has no such file.
    virtual std::optional<std::string> Read() = 0;

    /// The file the game reads: the stand-in unless Set gave another.
    static MemoryInfoFile& Get();
    static void Set(std::unique_ptr<MemoryInfoFile> file);
};

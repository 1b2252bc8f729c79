/*
 * Holds one replaceable reader of memory text; the built-in one derives its figures from a single
 * setting, asked for anew at each Read.
 */
#include "Platform/Services/MemoryInfoFile.h"

#include <fmt/core.h>

#include <algorithm>

#include "Platform/Services/StandIns.h"

namespace {

/// Writes the lines a phone's kernel writes, with the stand-ins' free memory as what is available.
class MemoryInfoStandIn : public MemoryInfoFile {
public:
    std::optional<std::string> Read() override {
        const long available = StandIns::FreeMemoryKb();
        if (available < 0) return std::nullopt;
        // The total is twice the available amount but at least kTotalKb, 4194304: 1000000
        // available gives 4194304, 3000000 gives 6000000.
        const long total = std::max(available * 2, kTotalKb);
        return fmt::format(
            "MemTotal:       {} kB\nMemFree:        {} kB\nMemAvailable:   {} kB\nBuffers:        {} kB\n"
            "Cached:         {} kB\nSwapCached:     0 kB\nActive:         {} kB\nInactive:       {} kB\n"
            "SwapTotal:      0 kB\nSwapFree:       0 kB\n",
            total, available / 2, available, available / 16, available / 4, total / 3, total / 4);
    }

private:
    static constexpr long kTotalKb = 4L * 1024 * 1024;
};

std::unique_ptr<MemoryInfoFile>& Current() {
    static std::unique_ptr<MemoryInfoFile> file = std::make_unique<MemoryInfoStandIn>();
    return file;
}

}  // namespace

MemoryInfoFile& MemoryInfoFile::Get() { return *Current(); }

void MemoryInfoFile::Set(std::unique_ptr<MemoryInfoFile> file) {
    Current() = file ? std::move(file) : std::make_unique<MemoryInfoStandIn>();
}

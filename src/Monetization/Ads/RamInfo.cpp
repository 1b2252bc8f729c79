/*
 * Reads the device's memory for the adverts: the memory information text is parsed line by line
 * into one shared static record, and RamInfo turns the results into megabytes and gigabytes.
 * GetAvailableRam reads the file anew on each call, while Ram computes its figure once and keeps
 * it. Both also leave their last answer in public static fields.
 */
#include "Monetization/Ads/RamInfo.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Services/Device.h"
#include "Platform/Services/MemoryInfoFile.h"

namespace {

/// The first run of decimal digits in the line; 0 when it has none or it does not fit.
int32_t FirstNumber(std::string_view line) {
    const size_t start = line.find_first_of("0123456789");
    if (start == std::string_view::npos) return 0;
    int32_t value = 0;
    std::from_chars(line.data() + start, line.data() + line.size(), value);
    return value;
}

/// The line lower-cased, with every blank removed.
std::string Squeezed(std::string_view line) {
    std::string out;
    for (char c : line)
        if (!std::isspace(static_cast<unsigned char>(c))) out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

meminfo::Record meminfo::minf;

void meminfo::Parse(std::string_view text) {
    // Starts from zeros, so a count missing from this text does not keep its value from the
    // previous read.
    minf = {};
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string line = Squeezed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const int32_t value = FirstNumber(line);
        const auto has = [&line](std::string_view marker) { return line.find(marker) != std::string::npos; };
        // Each marker is tried on its own: "active" is in the inactive lines too, so the last of them wins.
        if (has("memtotal")) minf.memtotal = value;
        if (has("memfree")) minf.memfree = value;
        if (has("memavailable")) minf.memavailable = value;
        if (has("active")) minf.active = value;
        if (has("inactive")) minf.inactive = value;
        // The swap cache line contains "cached" as well and would otherwise overwrite this count.
        if (has("cached") && !has("swapcached")) minf.cached = value;
        if (has("swapcached")) minf.swapcached = value;
        if (has("swaptotal")) minf.swaptotal = value;
        if (has("swapfree")) minf.swapfree = value;
    }
}

bool meminfo::getMemInfo() {
    const auto text = MemoryInfoFile::Get().Read();
    if (!text) return false;
    Parse(*text);
    return true;
}

float RamInfo::GetAvailableRam() {
    float megabytes = 0;
    if (meminfo::getMemInfo()) {
        // Whole division before the conversion: 2097000 kB gives 2047, not 2047.85.
        megabytes = float(meminfo::minf.memavailable / 1024);
    } else {
        Log::Info("Could not get Memory Info");
        megabytes = float(RamInMB());
    }
    AvailableRam = megabytes;
    return megabytes;
}

int RamInfo::RamInMB() { return Device::SystemMemoryMB(); }

float RamInfo::Ram() {
    // A negative size means not yet computed. 3800 MB / 102.4 is 37.1, raised to 38, which gives
    // 3.8 GB.
    if (RamSize < 0) RamSize = std::ceil(float(RamInMB()) / 102.4f) / 10;
    return RamSize;
}

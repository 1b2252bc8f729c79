#pragma once

#include <cstdint>
#include <string_view>

/// The system's memory information as the adverts read it: nine counts in kilobytes, from the memory information
/// file, read afresh on every call (nothing is cached).
class meminfo {
public:
    struct Record {
        int32_t memtotal = 0, memfree = 0, memavailable = 0, active = 0, inactive = 0, cached = 0, swapcached = 0,
                swaptotal = 0, swapfree = 0;
    };
    /// What the last read found; a count that the file lacks reads 0.
    static Record minf;

    /// Reads the file into `minf`; false when the device has no such file.
    static bool getMemInfo();
    /// Reads one text in that file's form into `minf`.
    static void Parse(std::string_view text);
};

/// The free memory the adverts judge a device by.
class RamInfo {
public:
    /// Megabytes available now (the file's available kilobytes over 1024, rounded down); without the file, the
    /// device's whole memory.
    static float GetAvailableRam();
    /// Megabytes of memory in the device.
    static int RamInMB();
    /// Gigabytes of memory in the device, rounded up to one decimal.
    static float Ram();
    /// Reports nothing: kept for the analytics that may want the memory one day.
    static void ReportRamEvent() {}

    static inline float RamSize = -1;
    static inline float AvailableRam = -1;
};

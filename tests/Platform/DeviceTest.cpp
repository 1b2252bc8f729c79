/*
 * Checks what Device reports about memory, web addresses and the screen, with a written file and
 * set values standing in for the real machine. Device keeps its settings between calls, so the
 * order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Log.h"
#include "Platform/Services/Device.h"
#include "TempFolder.h"

namespace {

// MemFree differs from MemAvailable so that a mix-up shows, SwapCached ends in the name of another
// key, and the last line has no unit.
constexpr const char* kMemInfo =
    "MemTotal:       16318412 kB\n"
    "MemFree:         1203400 kB\n"
    "MemAvailable:    9876544 kB\n"
    "Buffers:          412000 kB\n"
    "Cached:          7001000 kB\n"
    "SwapCached:            0 kB\n"
    "HugePages_Total:       0\n";

TEST(DeviceTest, MemoryComesFromTheMemInfoFile) {
    TempFolder folder;
    TempFolder::WriteFile(folder / "meminfo", kMemInfo);
    Device::SetMemInfoPath(folder / "meminfo");

    // Whole division drops the remainder: 16318412 kB gives 15935 MB.
    EXPECT_EQ(Device::SystemMemoryMB(), 16318412 / 1024);
    EXPECT_EQ(Device::FreeMemoryMB(), 9876544 / 1024);

    // Without MemAvailable, what is free and what the caches would give back.
    const auto old = Device::ParseMemInfo("MemTotal: 2048 kB\nMemFree: 100 kB\nBuffers: 20 kB\nCached: 300 kB\n");
    EXPECT_EQ(old.totalKB, 2048);
    EXPECT_EQ(old.availableKB, 420);
    // A line without a colon, an empty key and a value that is no number are passed over, which
    // leaves the total at -1.
    EXPECT_EQ(Device::ParseMemInfo("garbage\n:\nMemTotal: x kB").totalKB, -1);

    TempFolder::WriteFile(folder / "meminfo", "MemTotal: 4096 kB\nMemAvailable: 1024 kB\n");
    EXPECT_EQ(Device::FreeMemoryMB(), 1);  // read afresh each time

    // The set value replaces only the free memory; the total still comes from the file, 4096 /
    // 1024 = 4.
    Device::SetFreeMemoryMB(300);
    EXPECT_EQ(Device::FreeMemoryMB(), 300);
    EXPECT_EQ(Device::SystemMemoryMB(), 4);

    Log::SetQuiet(true);
    Device::SetMemInfoPath(folder / "missing");
    EXPECT_EQ(Device::SystemMemoryMB(), -1);
}

TEST(DeviceTest, OnlyWebAddressesAreOpened) {
    Log::SetQuiet(true);
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme may be in capitals but must be http or https, a host must follow it, and a space
    // or line break refuses the address.
    for (const auto& [url, opened] : std::vector<Case>{
             {"https://play.example.com/store/apps/details?id=com.example.tintgate", true},
             {"HTTP://example.com/privacy", true},
             {"javascript:alert(1)", false},
             {"file:///etc/passwd", false},
             {"ftp://example.com", false},
             {"https://", false},
             {"https:///path", false},
             {"https://example.com/a b", false},
             {"https://example.com/\n--flag", false},
             {"", false},
         }) {
        // A refused address must leave the last opened one as it was, so that is noted before the
        // call.
        const std::string before = Device::LastOpenedUrl();
        EXPECT_EQ(Device::OpenUrl(url), opened) << url;
        EXPECT_EQ(Device::LastOpenedUrl(), opened ? url : before) << url;
    }
}

TEST(DeviceTest, TheSafeAreaIsTheScreenUnlessSet) {
    Device::SetScreen(540, 960, 2);
    EXPECT_EQ(Device::SafeArea(), (PixelRect{0, 0, 540, 960}));
    EXPECT_EQ(Device::Dpi(), 320);
    Device::SetSafeArea(PixelRect{0, 40, 540, 880});
    // A safe area that was set keeps its pixels when the screen changes; clearing it with nullopt
    // brings back the full 1920 rows.
    Device::SetScreen(1080, 1920, 2);
    EXPECT_EQ(Device::SafeArea(), (PixelRect{0, 40, 540, 880}));
    Device::SetSafeArea(std::nullopt);
    EXPECT_EQ(Device::SafeArea().height, 1920);
}

}  // namespace

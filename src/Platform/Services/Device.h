#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// A rectangle of the screen in pixels, from the bottom-left corner (x right, y up).
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    auto operator<=>(const PixelRect&) const = default;
};

/// What the game may ask of the device it runs on: the screen, memory, connectivity, web pages and the screen's
/// sleep. The app (or playtest and the service stand-ins) hands the facts in at start; the game only reads them.
/// The frame-rate target lives in Time.
class Device {
public:
    // Screen ----------------------------------------------------------------------------------------------------
    /// Sets the drawable size in pixels and how many pixels make one point of the layout.
    static void SetScreen(int widthPixels, int heightPixels, float dpiScale = 1);
    static int ScreenWidth();
    static int ScreenHeight();
    static float DpiScale();
    /// Dots per inch, taking one point as 1/160 inch as phones do.
    static float Dpi();
    /// The part of the screen that no notch or rounded corner covers; the whole screen unless set.
    static PixelRect SafeArea();
    static void SetSafeArea(std::optional<PixelRect> area);

    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    /// Seconds before the screen dims, or kNeverSleep, or kSystemSetting (the default).
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    // Memory ----------------------------------------------------------------------------------------------------
    struct MemInfo {
        int64_t totalKB = -1;      // -1: not in the file
        int64_t availableKB = -1;  // what can be had without swapping
    };
    /// Reads the system's memory information text; where "MemAvailable" is missing, free, buffers and cache add up.
    static MemInfo ParseMemInfo(std::string_view text);
    /// The memory information file, "/proc/meminfo" unless a test points elsewhere.
    static void SetMemInfoPath(std::filesystem::path path);
    /// Megabytes of memory in the device, from the memory information file; -1 when it cannot be read.
    static int SystemMemoryMB();
    /// Megabytes free for the game now, read afresh on every call; -1 when it cannot be read.
    static int FreeMemoryMB();
    /// Fixes the answers above, as a stand-in does to play a small device; nothing reads the file again.
    static void SetSystemMemoryMB(std::optional<int> megabytes);
    static void SetFreeMemoryMB(std::optional<int> megabytes);
    /// Megabytes of graphics memory; the app sets it, as no portable query exists.
    static int GraphicsMemoryMB();
    static void SetGraphicsMemoryMB(int megabytes);

    // Connectivity and the outside ------------------------------------------------------------------------------
    /// Whether some network is reachable: only the stand-ins and the app set it.
    static bool IsOnline();
    static void SetOnline(bool online);
    /// Opens a web page. Only "http://" and "https://" addresses without spaces or control characters are taken;
    /// anything else is refused with a warning and gives false. A taken address is journalled, and passed to the
    /// system only when opening is allowed (the window allows it; tests and playtest keep the journal alone).
    static bool OpenUrl(std::string_view url);
    /// The last address taken by OpenUrl; empty before the first.
    static const std::string& LastOpenedUrl();
    static void AllowOpeningUrls(bool allow);
    /// The application's identifier in the stores, as "com.example.game".
    static std::string AppIdentifier();
    /// The application's version, as "1.2.3".
    static std::string AppVersion();
    /// "Linux", "Android", "iOS", ...
    static std::string PlatformName();
};

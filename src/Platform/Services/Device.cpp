/*
 * Keeps the facts about the device in one process-wide state that the setters fill and the getters
 * read back. A memory question is answered by a fixed value if one is set; otherwise the memory
 * information file is read and parsed again on each call. The sleep timeout and taken web
 * addresses are recorded first, and go on to SDL only when video is running or opening is allowed.
 */
#include "Platform/Services/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"

namespace {

constexpr float kPointsPerInch = 160;
constexpr int64_t kKBPerMB = 1024;

struct State {
    int width = 0, height = 0;
    float dpiScale = 1;
    std::optional<PixelRect> safeArea;
    int sleepTimeout = Device::kSystemSetting;
    std::filesystem::path memInfoPath = "/proc/meminfo";
    std::optional<int> systemMB, freeMB;
    int graphicsMB = 1024;
    bool online = true;
    bool opensUrls = false;
    std::string lastUrl;
};

State& Get() {
    static State state;
    return state;
}

std::optional<Device::MemInfo> ReadMemInfo() {
    const auto text = Files::Read(Get().memInfoPath);
    if (!text) {
        Log::Warning("Cannot read \"{}\"", Get().memInfoPath.string());
        return std::nullopt;
    }
    return Device::ParseMemInfo(*text);
}

// Passes "unknown" on as -1, because dividing it would give 0, a believable amount. Otherwise the
// division rounds down: 2048000 kB gives 2000 MB.
int ToMB(int64_t kilobytes) { return kilobytes < 0 ? -1 : int(kilobytes / kKBPerMB); }

// Only `text` is lowered, so `prefix` must be given in lower case. The cast matters because
// std::tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool IsWebAddress(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (url.size() == rest || url[rest] == '/') return false;  // no host
    // Compared as unsigned, bytes above 0x7F pass; as signed chars they would be negative and be
    // refused as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    return true;
}

}  // namespace

void Device::SetScreen(int widthPixels, int heightPixels, float dpiScale) {
    Get().width = widthPixels;
    Get().height = heightPixels;
    // A zero or negative scale becomes 1, so Dpi stays positive.
    Get().dpiScale = dpiScale > 0 ? dpiScale : 1;
}

int Device::ScreenWidth() { return Get().width; }
int Device::ScreenHeight() { return Get().height; }
float Device::DpiScale() { return Get().dpiScale; }
float Device::Dpi() { return kPointsPerInch * Get().dpiScale; }

PixelRect Device::SafeArea() {
    // Without a set area the answer follows the current screen size; a set area stays unchanged
    // when SetScreen is called again.
    if (Get().safeArea) return *Get().safeArea;
    return {0, 0, float(Get().width), float(Get().height)};
}

void Device::SetSafeArea(std::optional<PixelRect> area) { Get().safeArea = area; }

int Device::SleepTimeout() { return Get().sleepTimeout; }

void Device::SetSleepTimeout(int timeout) {
    Get().sleepTimeout = timeout;
    // Only a window has a screen saver to hold off; without video there is nothing to tell.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // SDL is told only on or off: a timeout in seconds is kept for SleepTimeout and leaves the
    // screen saver enabled, as kSystemSetting does.
    if (timeout == kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

Device::MemInfo Device::ParseMemInfo(std::string_view text) {
    // -1 marks a name not found. With no MemAvailable, MemFree 100, Buffers 20 and no Cached give
    // 100 + 20 + 0 = 120; with no MemFree either, the result stays -1.
    int64_t total = -1, available = -1, free = -1, buffers = -1, cached = -1;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The line is taken off before any `continue` below, so a line that is skipped cannot make
        // the loop run forever. A last line without a newline empties the text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon);
        std::string_view number = line.substr(colon + 1);
        while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
        int64_t kilobytes = 0;
        // Parsing stops at the first character that is no digit, so "2048000 kB" gives 2048000. A
        // line without a leading number is skipped and leaves its value at -1.
        if (std::from_chars(number.data(), number.data() + number.size(), kilobytes).ec != std::errc()) continue;
        if (name == "MemTotal")
            total = kilobytes;
        else if (name == "MemAvailable")
            available = kilobytes;
        else if (name == "MemFree")
            free = kilobytes;
        else if (name == "Buffers")
            buffers = kilobytes;
        else if (name == "Cached")
            cached = kilobytes;
    }
    // Kernels before 3.14 have no MemAvailable; free memory plus what the caches would give back comes close.
    if (available < 0 && free >= 0) available = free + std::max<int64_t>(buffers, 0) + std::max<int64_t>(cached, 0);
    return {total, available};
}

void Device::SetMemInfoPath(std::filesystem::path path) { Get().memInfoPath = std::move(path); }

int Device::SystemMemoryMB() {
    if (Get().systemMB) return *Get().systemMB;
    const auto info = ReadMemInfo();
    return info ? ToMB(info->totalKB) : -1;
}

int Device::FreeMemoryMB() {
    if (Get().freeMB) return *Get().freeMB;
    const auto info = ReadMemInfo();
    return info ? ToMB(info->availableKB) : -1;
}

// An empty optional lifts the fixed answer, and the file is read again.
void Device::SetSystemMemoryMB(std::optional<int> megabytes) { Get().systemMB = megabytes; }
void Device::SetFreeMemoryMB(std::optional<int> megabytes) { Get().freeMB = megabytes; }
int Device::GraphicsMemoryMB() { return Get().graphicsMB; }
void Device::SetGraphicsMemoryMB(int megabytes) { Get().graphicsMB = megabytes; }

bool Device::IsOnline() { return Get().online; }
void Device::SetOnline(bool online) { Get().online = online; }

std::string Device::AppIdentifier() { return "com.tintgate.game"; }

std::string Device::AppVersion() { return TINTGATE_VERSION; }

bool Device::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open \"{}\": only http and https addresses are opened", url);
        return false;
    }
    // Recorded before the permission check, so a true result with opening switched off means that
    // the address was accepted, not that a page opened.
    Get().lastUrl = url;
    Log::Info("Opening {}", url);
    if (!Get().opensUrls) return true;
    // Uses the stored copy because SDL needs a terminated string, which a string_view does not
    // promise.
    if (SDL_OpenURL(Get().lastUrl.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

// The reference is to the live state, so its text changes with the next accepted address; copy it
// to keep it.
const std::string& Device::LastOpenedUrl() { return Get().lastUrl; }
void Device::AllowOpeningUrls(bool allow) { Get().opensUrls = allow; }
std::string Device::PlatformName() { return SDL_GetPlatform(); }

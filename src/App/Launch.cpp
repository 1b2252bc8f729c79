/*
 * Turns the command line into LaunchOptions, then brings the game up, draws its frames and takes
 * it down. A front end calls ParseCommandLine first and stops if that gives an exit code, then
 * Boot, then DrawFrame as often as it needs, and Shutdown at the end. Boot settles folders, clock
 * and seed before it opens the display, because the modules and scenes that follow start from
 * them.
 */
#include "App/Launch.h"

#include <malloc.h>

#include <CLI/CLI.hpp>

#include "App/RouteScenes.h"
#include "App/Scenes.h"
#include "App/ScrewPuzzleScene.h"
#include "Platform/Audio/Audio.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Host.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Input/FingerInput.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/Display.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Device.h"
#include "Platform/Services/Haptics.h"
#include "Platform/Services/StandIns.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/InputBridge.h"
#include "Platform/UI/UI.h"

#ifndef TINTGATE_VERSION
#define TINTGATE_VERSION "0"
#endif

namespace fs = std::filesystem;

namespace {
constexpr const char* kFontFile = "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf";

bool ParseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0;
    // All three parts must be read: "540x960" gives 540, 'x' and 960, while "540" stops after one
    // and is refused. The outputs are written only after the range check, so a refused size leaves
    // the defaults in place.
    if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 120 || h < 120 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

// The order matters where one module reads another's per-frame work: input before the interface that reads it.
void InstallModules(const LaunchOptions& options) {
    // These sizes come from the open display, so InstallModules may run only after Display::Open
    // has succeeded.
    Device::SetScreen(Display::PixelWidth(), Display::PixelHeight(), Display::PixelDensity());
    Device::AllowOpeningUrls(!options.headless);
    Device::SetOnline(StandIns::Online());
    Renderer::Install();
    Input::Install();
    UI::Install();
    Renderer::AddOverlay("interface", UI::Draw);
    ConnectInputToInterface();
    FingerInput::Install();  // after the interface, which marks the fingers it takes
    Audio::Install();
    if (!options.headless) Audio::OpenDevice();  // no sound device means silence, never a failure
    Haptics::Install();
    Physics::Install();
    Tween::Install();
    Preferences::Load();
    Engine::AddPauseHook("app pause", [](bool paused) {
        // The hook runs on resume as well as on pause. Input is cancelled both ways, while
        // preferences are written only on the way into a pause.
        Input::CancelAll();
        Audio::SetPaused(paused);
        if (paused) Preferences::Flush();
    });
}
}  // namespace

// Scene and seed are bound straight to `options`; the folders, size and clock pass through local
// strings and are converted after the parse. When an exit code is returned, `options` may
// therefore be partly filled and should not be used.
std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options, bool forPlaytest,
                                    bool* drawEveryFrame) {
    CLI::App cli(forPlaytest ? "playtest: plays Tintgate from commands on standard input, one per line"
                             : "Tintgate: slide coloured blocks out through the gates of their colour");
    cli.set_version_flag("--version", std::string("Tintgate ") + TINTGATE_VERSION);
    std::string data, assets, size, now;
    cli.add_option("--data", data, "The player's data folder")->required(forPlaytest);
    cli.add_option("--assets", assets, "A folder whose files replace the shipped ones of the same relative path");
    cli.add_option("--scene", options.scene, "The scene to start in");
    cli.add_option("--size", size, "The window's size, as 540x960");
    if (forPlaytest) {
        cli.add_option("--seed", options.seed, "The seed of all randomness");
        cli.add_option("--now", now, "The wall clock at start, as 2027-03-10T09:00:00");
        // The flag writes through the pointer, so a caller that sets forPlaytest must also pass
        // drawEveryFrame; the nullptr default suits the windowed front end.
        cli.add_flag("--draw", *drawEveryFrame, "Draw every frame, not only for shot");
    }
    // Help and version requests derive from ParseError in CLI11, so they are caught first;
    // otherwise --help would be reported as a bad option and end with code 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        fmt::print(stderr, "{}: {} (try --help)\n", fs::path(argv[0]).filename().string(), e.what());
        return 2;
    }
    options.dataFolder = data;
    options.assetsOverride = assets;
    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        fmt::print(stderr, "--size takes WIDTHxHEIGHT, as 540x960, not \"{}\"\n", size);
        return 2;
    }
    if (forPlaytest) {
        options.headless = true;
        // Without --now a playtest starts at this fixed moment rather than at the device's clock,
        // so that two runs with the same seed and commands begin alike.
        options.now = DateTime::FromCivil(2027, 3, 10, 9);
        DateTime parsed;
        if (!now.empty()) {
            if (!DateTime::Parse(now, parsed)) {
                fmt::print(stderr, "--now takes a date as 2027-03-10T09:00:00, not \"{}\"\n", now);
                return 2;
            }
            options.now = parsed;
        }
    }
    return std::nullopt;
}

// The checks that need no display come first, so a missing override folder or font is reported
// before a window opens. The one failure after that, an unknown scene, closes the display itself.
bool Boot(const char* argv0, const LaunchOptions& options, std::string& error) {
    // With the software renderer, the heap's trimming makes frames several times slower at random.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);

    const fs::path shipped = Assets::DefaultRoot(argv0);
    Assets::SetRoots(shipped, options.assetsOverride);
    Log::Info("Assets from {}", shipped.string());
    if (!options.assetsOverride.empty() && !fs::is_directory(options.assetsOverride)) {
        error = fmt::format("--assets: no folder \"{}\"", options.assetsOverride.string());
        return false;
    }
    if (!fs::exists(kFontFile)) {
        error = fmt::format("missing font {} (Debian package fonts-mplus)", kFontFile);
        return false;
    }

    // The older screens and the screw puzzle keep their progress apart, so that trying them never touches the
    // player's own.
    fs::path data = options.dataFolder;
    // Only a default folder is divided: `--scene RouteMenu` alone uses "older-screens" inside the
    // standard folder, but with --data the given folder is used as it is.
    if (data.empty()) {
        data = Host::StandardDataFolder("Tintgate");
        if (IsRouteScene(options.scene)) data /= "older-screens";
        if (IsScrewPuzzleScene(options.scene)) data /= "screw-puzzle";
    }
    std::error_code ec;
    // The error_code form does not throw, and a folder that already exists is no error. A real
    // failure only logs a warning, and the game still starts.
    fs::create_directories(data, ec);
    if (ec)
        Log::Warning("Cannot create the data folder {}: {}; progress will not be saved", data.string(), ec.message());
    Assets::SetDataFolder(data);

    Time::Reset(options.now.value_or(Host::LocalNow()));
    Random::Seed(options.seed);

    Display::Options display;
    display.width = options.width;
    display.height = options.height;
    display.headless = options.headless;
    display.iconPath = Assets::Find("Icons/app.svg").string();
    if (!Display::Open(display, error)) return false;

    InstallModules(options);
    RegisterScenes();
    SceneManager::Load(options.scene.empty() ? std::string(FirstScene()) : options.scene);
    // This needs the names that RegisterScenes has just filled in. An empty scene skips the check,
    // since FirstScene stands in for it.
    if (!options.scene.empty() && !SceneManager::IsRegistered(options.scene)) {
        error = fmt::format("--scene: no scene is called \"{}\"", options.scene);
        Display::Close();
        return false;
    }
    return true;
}

void DrawFrame() { Renderer::Render(); }

// The order matters: preferences are flushed after Engine::Quit, so that values set while the game
// quits are included, and the display closes last, after the renderer that draws into it is
// uninstalled.
void Shutdown() {
    Engine::Quit();
    Renderer::Uninstall();
    Preferences::Flush();
    Audio::CloseDevice();
    Display::Close();
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Platform/Core/Time.h"

/// What both front ends, the window and playtest, start the game with.
struct LaunchOptions {
    std::filesystem::path dataFolder;      // empty: the user's standard data folder
    std::filesystem::path assetsOverride;  // files here replace shipped ones of the same relative path
    std::string scene;                     // empty: the game's first scene
    int width = 540, height = 960;
    bool headless = false;
    uint64_t seed = 20261229;
    std::optional<DateTime> now;  // empty: the device's clock
};

/// Reads the command line. Returns an exit code when the program should stop at once (help, version, a bad option,
/// which prints one line), or nothing when the game should start.
std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options, bool forPlaytest,
                                    bool* drawEveryFrame = nullptr);

/// Opens the display, installs every module, registers the scenes and asks for the first one. On failure `error`
/// holds one line that says why.
bool Boot(const char* argv0, const LaunchOptions& options, std::string& error);

/// Draws the current state of every scene into the display's frame buffer.
void DrawFrame();

/// Tells the game it is closing, saves what must be saved and closes the display.
void Shutdown();

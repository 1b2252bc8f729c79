#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "Platform/Core/Time.h"

/// The operating system's side of the app: its clock, its data folder and the window's frame loop.
class Host {
public:
    /// The user's standard folder for this app's data (created if missing).
    static std::filesystem::path StandardDataFolder(std::string_view app);
    /// The device's local date and time.
    static DateTime LocalNow();

    /// Runs the window's loop until the user closes it: events in, `step` with the frame's real duration, `draw`,
    /// present, and a sleep to the target frame rate. While the window is minimised the game is paused and the loop
    /// sleeps until it comes back.
    static void RunWindowLoop(const std::function<void(double seconds)>& step, const std::function<void()>& draw);
};

/*
 * Connects SDL to the game: events go to the input, display and pause state, and a blocking loop
 * turns performance-counter readings into frame steps. Each pass drains the event queue before
 * stepping, so a step sees the input that came before it. A minimise event sets the engine's pause
 * flag, and that flag parks the loop until an event clears it.
 */
#include "Platform/Core/Host.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>

#include "Platform/Input/Input.h"
#include "Platform/Render/Display.h"
#include "Platform/Scene/Engine.h"

namespace {
// A long stall (a debugger, a dragged window) must not become one giant step.
constexpr double kLongestStep = 0.1;

bool IsComingBack(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_MAXIMIZED);
}

// Returns false when the user closes the window.
bool HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return false;
    if (auto input = Input::FromSdl(event)) Input::Feed(std::move(*input));
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: Display::RefreshSize(); break;
            case SDL_WINDOWEVENT_MINIMIZED: Engine::SetPaused(true); break;
            default: break;
        }
        if (IsComingBack(event)) Engine::SetPaused(false);
    }
    return true;
}
}  // namespace

std::filesystem::path Host::StandardDataFolder(std::string_view app) {
    // SDL allocates this string and the caller must release it with SDL_free, so it is copied into
    // a path first.
    char* path = SDL_GetPrefPath("", std::string(app).c_str());
    if (!path) return std::filesystem::current_path() / std::string(app);
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

DateTime Host::LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 127 and 2 become 2027 and March.
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec);
}

void Host::RunWindowLoop(const std::function<void(double)>& step, const std::function<void()>& draw) {
    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (true) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (!HandleEvent(event)) return;
        // Minimised: no steps, no drawing, no spinning.
        while (Engine::IsPaused()) {
            if (!SDL_WaitEvent(&event)) break;
            if (!HandleEvent(event)) return;
            // Restarts the measurement after each event, so the time spent minimised is not
            // counted in the next step.
            last = SDL_GetPerformanceCounter();
        }
        // Read before the step, so that `spent` covers step, draw and present, and the next
        // frame's elapsed time includes the sleep.
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = double(now - last) / frequency;
        last = now;
        step(std::min(elapsed, kLongestStep));
        draw();
        Display::Present();

        // Sleep off what is left of this frame's share instead of spinning.
        const double frameSeconds = 1.0 / std::max(1, Time::TargetFrameRate());
        const double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
        // Cut to whole milliseconds: at 60 frames a second with 5 ms spent, 11.67 ms remain and
        // the delay is 11.
        if (spent < frameSeconds) SDL_Delay(Uint32((frameSeconds - spent) * 1000));
    }
}

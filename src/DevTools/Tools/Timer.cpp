/*
 * Counts timeRemaining down by the frame time while the timer runs, passing each step to timerTick
 * and the label. StartTimer carries on from the time left; only ResetTimer winds it back.
 */
#include "DevTools/Tools/Timer.h"

#include <fmt/core.h>

#include "Platform/Core/Time.h"
#include "Platform/UI/Text.h"

namespace Kestrun::Tools {

void Timer::StartTimer() {
    timerIsRunning = true;
    if (timerStart) timerStart();
}

void Timer::ResetTimer() {
    timerIsRunning = false;
    timeRemaining = kStartSeconds;
}

std::string Timer::Display(float seconds) {
    const int whole = int(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void Timer::OnUpdate() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0) {
        timeRemaining -= Time::Delta();
        if (timerTick) timerTick(timeRemaining);
        if (Text* text = timerText.Get()) text->SetText(Display(timeRemaining));
        return;
    }
    // Cleared before timerComplete is called, so a callback that resets and starts the timer is
    // not undone.
    timerIsRunning = false;
    if (timerComplete) timerComplete();
}

}  // namespace Kestrun::Tools

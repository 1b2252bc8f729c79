#pragma once

#include <functional>
#include <string>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Text;

namespace Kestrun::Tools {

/// A countdown in game time, shown as "mm:ss", that tells when it starts, ticks and runs out.
class Timer : public Component {
public:
    static constexpr float kStartSeconds = 60;

    float timeRemaining = kStartSeconds;
    bool timerIsRunning = false;
    Handle<Text> timerText;
    std::function<void()> timerStart;
    std::function<void()> timerComplete;
    /// Hears the time remaining after each frame's step.
    std::function<void(float)> timerTick;

    void StartTimer();
    void StopTimer() { timerIsRunning = false; }
    /// Stops and winds back to a full minute.
    void ResetTimer();

    /// "mm:ss" of the whole seconds in `seconds`: 61.5 is "01:01".
    static std::string Display(float seconds);

protected:
    void OnUpdate() override;
};

}  // namespace Kestrun::Tools

#pragma once

#include <functional>
#include <string>

/// One frame of the game, the same in the window and in playtest:
///
///   1. the clocks advance
///   2. scene loads and unloads that were asked for take place
///   3. Phase::Input      touches reach the interface and the game
///   4. Phase::Physics    dragged bodies move, contacts and triggers are reported
///   5. components start and update
///   6. routines resume
///   7. Phase::Animate    tweens step
///   8. components' late update, then Phase::Late
///   9. end-of-frame routines resume, destroyed nodes go
///
/// Drawing is not part of the step: the window draws after every step, playtest only when asked.
class Engine {
public:
    enum class Phase { Input, Physics, Animate, Late, Count };

    /// Registers a module's work in a phase; hooks run in the order they were added.
    static void AddHook(Phase phase, std::string name, std::function<void()> hook);
    /// Runs one frame that took `realSeconds` of real time.
    static void Step(double realSeconds);
    /// The app goes to the background (true) or comes back; components hear it at once, then the pause hooks.
    static void SetPaused(bool paused);
    /// Registers a module's work at pause and resume (saving, silencing, letting go of touches).
    static void AddPauseHook(std::string name, std::function<void(bool paused)> hook);
    static bool IsPaused();
    /// Tells components that the app is closing, then unloads everything.
    static void Quit();
    /// Removes every hook, scene and routine; for tests and shutdown.
    static void Reset();
};

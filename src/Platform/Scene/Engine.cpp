/*
 * Drives one frame at a time by calling the scene, routine and hook code in a fixed order. Modules
 * add named callbacks to a phase or to the pause list; these sit in one static State, and Step and
 * SetPaused run them through Log::Guard. Quit and Reset both clear scenes and routines, but only
 * Reset drops the hooks too.
 */
#include "Platform/Scene/Engine.h"

#include <array>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"

namespace {
struct Hook {
    std::string name;
    std::function<void()> run;
};

struct State {
    std::array<std::vector<Hook>, size_t(Engine::Phase::Count)> hooks;
    std::vector<std::pair<std::string, std::function<void(bool)>>> pauseHooks;
    bool paused = false;
};

State& Get() {
    static State state;
    return state;
}

void RunPhase(Engine::Phase phase) {
    // A hook must not add to the phase that is running, since growing the vector would invalidate
    // this loop.
    for (auto& hook : Get().hooks[size_t(phase)]) Log::Guard(hook.name, hook.run);
}
}  // namespace

void Engine::AddHook(Phase phase, std::string name, std::function<void()> hook) {
    Get().hooks[size_t(phase)].push_back({std::move(name), std::move(hook)});
}

void Engine::Step(double realSeconds) {
    Time::Advance(realSeconds);
    SceneManager::ApplyPendingSceneChanges();
    RunPhase(Phase::Input);
    RunPhase(Phase::Physics);
    SceneManager::StartAndUpdate();
    Routines::Step(false);
    RunPhase(Phase::Animate);
    SceneManager::LateUpdate();
    RunPhase(Phase::Late);
    Routines::Step(true);
    // Comes this late so that nodes queued for destruction still exist for the late hooks and
    // end-of-frame routines.
    SceneManager::FlushDestroyed();
    Routines::Prune();
}

void Engine::SetPaused(bool paused) {
    if (Get().paused == paused) return;
    // Set before the callbacks, so IsPaused already gives the new state inside them.
    Get().paused = paused;
    SceneManager::BroadcastPause(paused);
    for (auto& [name, hook] : Get().pauseHooks) Log::Guard(name, [&] { hook(paused); });
}

void Engine::AddPauseHook(std::string name, std::function<void(bool)> hook) {
    Get().pauseHooks.emplace_back(std::move(name), std::move(hook));
}

bool Engine::IsPaused() { return Get().paused; }

void Engine::Quit() {
    // OnQuit has to reach the components before Clear removes them.
    SceneManager::BroadcastQuit();
    SceneManager::Clear();
    Routines::Clear();
}

void Engine::Reset() {
    SceneManager::Clear();
    Routines::Clear();
    for (auto& hooks : Get().hooks) hooks.clear();
    Get().pauseHooks.clear();
    Get().paused = false;
}

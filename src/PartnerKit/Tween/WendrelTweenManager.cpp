#include "PartnerKit/Tween/WendrelTweenManager.h"

#include <stdexcept>

#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Wendrel::Util {

namespace {

// The run-wide source. It is never made again once released: a run has one live manager, which goes only when the
// game closes, so tweens started after that have nothing left to animate.
struct RunCancellation {
    CancelSource source;
    bool released = false;
};

RunCancellation& Cancellation() {
    static RunCancellation cancellation;
    return cancellation;
}

WendrelTweenManager& LiveManager() {
    WendrelTweenManager* manager = WendrelTweenManager::Instance();
    if (!manager) throw std::logic_error("no tween manager is live to run the routine");
    return *manager;
}

}  // namespace

void WendrelTweenManager::OnCreate() {
    if (!Instance()) {
        instance = this;
        _live = true;
    } else {
        Destroy(node());
    }
    Cancellation();  // the source exists from the first use of the manager
    SceneManager::Survive(node());
}

void WendrelTweenManager::OnDestroy() {
    // A second manager that removes itself must leave the run's tweens alone.
    if (!_live) return;
    auto& cancellation = Cancellation();
    if (cancellation.released) return;
    cancellation.source.Cancel();
    cancellation.released = true;
}

std::optional<CancelSource> WendrelTweenManager::CancellationTokenSourceOnDestroyed() {
    const auto& cancellation = Cancellation();
    if (cancellation.released) return std::nullopt;
    return cancellation.source;
}

int WendrelTweenManager::RunRoutine(Routine tween) {
    WendrelTweenManager& manager = LiveManager();
    // The id is taken before the first step runs, which may itself start another routine.
    const int id = manager.GenerateID();
    manager._listRoutineWithId[id] = Routines::Start(manager, std::move(tween));
    return id;
}

int WendrelTweenManager::RunRoutine(Routine tween, const Tracked& /*target*/) { return RunRoutine(std::move(tween)); }

void WendrelTweenManager::StopRoutine(int id) { Routines::Stop(LiveManager()._listRoutineWithId.at(id)); }

Routine WendrelTweenManager::TryingRunRoutine(Routine tween) {
    if (!Instance()) {
        auto live = Until([] { return Instance() != nullptr; });
        co_await live;
    }
    Routines::Start(*Instance(), std::move(tween));
}

}  // namespace Wendrel::Util

#include <algorithm>
#include <vector>

#include "Platform/Core/Time.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenCore.h"

namespace {

struct Manager {
    // Tweens that stand alone, in the order they were made; killed and nested ones leave at the next step.
    std::vector<std::shared_ptr<tween_detail::Core>> live;
    Ease defaultEase = Ease::OutQuad;
    int stepping = 0;  // a callback may step the tweens again; only the outermost step tidies the list
};

Manager& Get() {
    static Manager manager;
    return manager;
}

bool Counts(const tween_detail::Core& core) { return !core.nested && core.IsAlive(); }

void Prune() {
    if (Get().stepping > 0) return;
    std::erase_if(Get().live, [](const auto& core) { return core->killed || core->nested; });
}

void Step(float scaledSeconds, float realSeconds, bool skipNewborn) {
    auto& live = Get().live;
    Prune();
    // Tweens made inside a callback join the list behind this count and first move in the next step.
    const size_t count = live.size();
    ++Get().stepping;
    for (size_t i = 0; i < count; ++i) {
        auto core = live[i];
        if (core->killed || core->nested) continue;
        // A tween made earlier in this frame has not lived through this frame's time yet.
        if (skipNewborn && core->bornFrame == Time::Frame()) continue;
        core->Step(core->realTime ? realSeconds : scaledSeconds);
    }
    --Get().stepping;
    Prune();
}

// Every live tween of a target; a copy, as killing one may run callbacks that make or kill others.
std::vector<std::shared_ptr<tween_detail::Core>> Of(const Tracked* target) {
    std::vector<std::shared_ptr<tween_detail::Core>> found;
    for (auto& core : Get().live)
        if (Counts(*core) && (!target || core->target == target)) found.push_back(core);
    return found;
}

int KillEach(const Tracked* target, bool complete) {
    auto found = Of(target);
    for (auto& core : found) TweenHandle(core).Kill(complete);
    return int(found.size());
}

}  // namespace

namespace tween_detail {
TweenHandle Register(std::shared_ptr<Core> core) {
    Get().live.push_back(core);
    return TweenHandle(core);
}
}  // namespace tween_detail

void Tween::Install() {
    Engine::AddHook(Engine::Phase::Animate, "tweens", [] { Step(Time::Delta(), Time::RealDelta(), true); });
}

void Tween::StepAll(float seconds) { Step(seconds, seconds, false); }

void Tween::StepAll(float scaledSeconds, float realSeconds) { Step(scaledSeconds, realSeconds, false); }

int Tween::Kill(const Tracked& target, bool complete) { return KillEach(&target, complete); }

int Tween::KillAll(bool complete) { return KillEach(nullptr, complete); }

bool Tween::IsTweening(const Tracked& target) {
    return std::any_of(Get().live.begin(), Get().live.end(),
                       [&](const auto& core) { return core->target == &target && Counts(*core); });
}

int Tween::Count() {
    return int(std::count_if(Get().live.begin(), Get().live.end(), [](const auto& core) { return Counts(*core); }));
}

void Tween::SetDefaultEase(Ease ease) { Get().defaultEase = ease; }

Ease Tween::DefaultEase() { return Get().defaultEase; }

/*
 * Turns calls on a handle into changes of the tween behind it, or does nothing when that tween is
 * dead. Calls that play, pause or move a tween go through Controllable, which also turns away
 * tweens held by a sequence; most others go through Live. Jumps that may reach an end call
 * GotoFull first and AfterMove second, so the tween is then killed or paused.
 */
#include "Platform/Tween/TweenHandle.h"

#include <cmath>

#include "Platform/Core/Log.h"
#include "Platform/Tween/TweenCore.h"

using tween_detail::Core;

namespace {

// The tween behind a handle when it is alive; nullptr otherwise.
std::shared_ptr<Core> Live(const std::weak_ptr<Core>& weak) {
    // The returned pointer keeps the core in memory for the whole call, even when a callback kills
    // the tween and the live list drops it.
    auto core = weak.lock();
    return core && core->IsAlive() ? core : nullptr;
}

// A tween inside a sequence is played by it: it cannot be played, paused or moved on its own.
std::shared_ptr<Core> Controllable(const std::weak_ptr<Core>& weak, std::string_view what) {
    auto core = Live(weak);
    if (core && core->nested) {
        Log::Warning("{} on a tween inside a sequence is ignored: control the sequence", what);
        return nullptr;
    }
    return core;
}

}  // namespace

bool TweenRef::IsAlive() const { return Live(_core) != nullptr; }

bool TweenRef::IsPlaying() const {
    auto core = Live(_core);
    if (!core) return false;
    // A nested tween's own flags don't decide this; the question climbs to the outermost sequence.
    if (core->nested) return TweenRef(core->parent).IsPlaying();
    // A tween kept after completing counts as stopped, unless it is running backwards from its
    // end.
    return core->playing && !(core->completed && !core->backwards);
}

float TweenRef::Elapsed() const {
    auto core = _core.lock();
    // With a delay of 2, a fullTime of 1.5 gives 0 and one of 5 gives 3; the -1 of a nested tween
    // not yet reached also gives 0.
    return core ? float(std::max(0.0, core->fullTime - core->delay)) : 0.f;
}

float TweenRef::Duration(bool allLoops) const {
    auto core = _core.lock();
    if (!core) return 0;
    return float(allLoops ? core->Total() : core->duration);
}

void TweenRef::Kill(bool complete) const {
    auto core = Live(_core);
    if (!core) return;
    // An endless tween ignores Complete() and one without autoKill outlives it, so the Kill below
    // is still needed.
    if (complete && !core->nested) Complete();
    core->Kill(true);
}

void TweenRef::Pause() const {
    if (auto core = Controllable(_core, "Pause")) core->playing = false;
}

void TweenRef::Play() const {
    if (auto core = Controllable(_core, "Play")) core->playing = true;
}

void TweenRef::PlayForward() const {
    if (auto core = Controllable(_core, "PlayForward")) {
        core->backwards = false;
        core->playing = true;
    }
}

void TweenRef::PlayBackwards() const {
    if (auto core = Controllable(_core, "PlayBackwards")) {
        core->backwards = true;
        core->playing = true;
    }
}

void TweenRef::Complete() const {
    auto core = Controllable(_core, "Complete");
    if (!core || std::isinf(core->Total())) return;
    core->backwards = false;
    core->GotoFull(core->FullDuration());
    core->AfterMove();
}

void TweenRef::Restart() const {
    if (auto core = Controllable(_core, "Restart")) {
        core->backwards = false;
        core->playing = true;
        // Before it has started, its start value may not have been read, so only the clock goes
        // back and nothing is written.
        if (core->started)
            core->GotoFull(0);
        else
            core->fullTime = 0;
    }
}

void TweenRef::Rewind() const {
    if (auto core = Controllable(_core, "Rewind")) {
        core->backwards = false;
        core->playing = false;
        if (core->started)
            core->GotoFull(0);
        else
            core->fullTime = 0;
    }
}

void TweenRef::Goto(float seconds) const {
    if (auto core = Controllable(_core, "Goto")) {
        // With a delay of 1, Goto(2) moves to 3 on the timeline; negative seconds land where the
        // delay ends.
        core->GotoFull(core->delay + std::max(0.f, seconds));
        core->AfterMove();
    }
}

void TweenRef::DoSetEase(Ease ease, float overshoot) const {
    if (auto core = Live(_core)) core->ease = {ease, overshoot, nullptr};
}

void TweenRef::DoSetEase(const AnimationCurve& curve) const {
    // The curve is copied, so the caller's own may change or go away afterwards.
    if (auto core = Live(_core))
        core->ease = {Ease::Linear, Easing::kBackOvershoot, std::make_shared<const AnimationCurve>(curve)};
}

void TweenRef::DoSetDelay(float seconds) const {
    if (auto core = Live(_core)) core->delay = std::max(0.f, seconds);
}

void TweenRef::DoSetLoops(int count, LoopType type) const {
    if (auto core = Live(_core)) {
        // -5 becomes -1 (forever), 0 becomes 1, and 3 stays 3.
        core->loops = count < 0 ? -1 : std::max(1, count);
        core->loopType = type;
    }
}

void TweenRef::DoSetUpdate(bool realTime) const {
    if (auto core = Live(_core)) core->realTime = realTime;
}

void TweenRef::DoSetAutoKill(bool autoKill) const {
    if (auto core = Live(_core)) core->autoKill = autoKill;
}

void TweenRef::DoSetTarget(const Tracked& target) const {
    if (auto core = Live(_core)) {
        // Both must change together: TargetAlive() asks the token, while killing by target
        // compares the pointer.
        core->target = &target;
        core->token = target.Token();
    }
}

void TweenRef::DoFrom() const {
    auto core = Live(_core);
    // A tween that has started ignores this silently; the warning is for kinds whose From()
    // refuses.
    if (core && !core->started && !core->From()) Log::Warning("From() has no meaning for this kind of tween");
}

void TweenRef::DoSetRelative(bool relative) const {
    auto core = Live(_core);
    if (core && !core->SetRelative(relative)) Log::Warning("SetRelative() has no meaning for this kind of tween");
}

void TweenRef::DoSetLookAt(float lookAhead) const {
    auto core = Live(_core);
    if (core && !core->SetLookAt(lookAhead)) Log::Warning("SetLookAt() turns path tweens only");
}

void TweenRef::DoOn(Event event, std::function<void()> callback) const {
    auto core = Live(_core);
    if (!core) return;
    // Each event has a single slot, so a second callback replaces the first.
    switch (event) {
        case Event::Start: core->onStart = std::move(callback); break;
        case Event::Update: core->onUpdate = std::move(callback); break;
        case Event::StepComplete: core->onStepComplete = std::move(callback); break;
        case Event::Complete: core->onComplete = std::move(callback); break;
        case Event::Kill: core->onKill = std::move(callback); break;
    }
}

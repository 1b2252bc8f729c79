/*
 * Turns elapsed seconds into a tween's value and callbacks. Step advances the full time, which
 * includes the delay, through GotoFull; that captures the start once, applies the value by way of
 * ApplyAt and ApplyLoop, and fires what is due. AfterMove then kills or stops a tween that has
 * arrived. A sequence calls GotoFull directly on the tweens it holds. Callbacks may kill the
 * tween, so Fire reports whether it still lives and GotoFull stops if not.
 */
#include "Platform/Tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Tween/Tween.h"

namespace tween_detail {

float EaseSpec::Evaluate(float t) const {
    if (!curve) return Easing::Evaluate(ease, t);
    const auto& keys = curve->Keys();
    if (keys.empty()) return t;
    // The curve's own time span stands for the tween's cycle.
    const float first = keys.front().time, last = keys.back().time;
    // For keys from time 2 to 6, a `t` of 0.25 reads the curve at 3.
    return curve->Evaluate(first + (last - first) * t);
}

Core::Core(const Tracked& owner, double seconds)
    : target(&owner), token(owner.Token()), duration(std::max(0.0, seconds)), bornFrame(Time::Frame()) {
    ease.ease = Tween::DefaultEase();
}

bool Core::IsAlive() const {
    if (killed || !TargetAlive()) return false;
    if (!nested) return true;
    // Asks up the chain of holders, so a dead outer sequence ends everything nested below it.
    auto holder = parent.lock();
    return holder && holder->IsAlive();
}

double Core::Total() const { return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops; }

int Core::CompletedLoops(double position) const {
    if (duration <= 0) return loops < 0 ? 1 : loops;
    const double done = std::floor(position / duration);
    return loops < 0 ? int(std::min(done, 1e9)) : int(std::min(done, double(loops)));
}

void Core::ApplyAt(double position) {
    int loop = 0;
    double inLoop = 0;
    if (duration > 0) {
        loop = int(std::min(std::floor(position / duration), 1e9));
        inLoop = position - loop * duration;
        // At the very end the division gives one cycle too many: duration 2, 3 loops and position
        // 6 yield loop 3. It becomes loop 2 at its full 2 seconds, which applies the end value and
        // not a new start.
        if (loops >= 0 && loop >= loops) {
            loop = loops - 1;
            inLoop = duration;
        }
    } else if (loops > 0) {
        loop = loops - 1;
    }
    ApplyLoop(inLoop, loop);
}

void Core::ApplyLoop(double inLoop, int loop) {
    double t = duration > 0 ? inLoop / duration : 1.0;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    Apply(ease.Evaluate(float(t)), loopType == LoopType::Incremental ? loop : 0);
}

void Core::GotoFull(double full) {
    if (killed) return;
    full = std::min(full, FullDuration());
    const double previous = fullTime;
    const bool wasStarted = started;
    fullTime = full;
    if (full < delay) {
        // Back before its start (a rewind, or a sequence going back): the start value again.
        if (started && previous >= delay) ApplyAt(0);
        completed = false;
        return;
    }
    if (!started) {
        started = true;
        Capture();
        if (!Fire(onStart, "a tween's OnStart")) return;
    }
    const double position = full - delay;
    ApplyAt(position);
    if (killed || !Fire(onUpdate, "a tween's OnUpdate")) return;
    if (full >= previous) {
        // With delay 1 and duration 2, moving from 2.5 to 3.5 raises the count from 0 to 1 and
        // fires the callback. A move across several cycles fires it once.
        const int before = wasStarted && previous >= delay ? CompletedLoops(previous - delay) : 0;
        if (CompletedLoops(position) > before && !Fire(onStepComplete, "a tween's OnStepComplete")) return;
        if (position >= Total() && !completed) {
            completed = true;
            if (!Fire(action, "a delayed call") || !Fire(onComplete, "a tween's OnComplete")) return;
        }
    }
    // Leaving the end again lets completion fire on the next arrival.
    if (position < Total()) completed = false;
}

void Core::Step(double seconds) {
    if (killed) return;
    if (!TargetAlive()) {
        // The owner is gone, and so may be everything the callbacks would touch: end without a word.
        Kill(false);
        return;
    }
    if (!playing) return;
    if (backwards) {
        // Stops at the delay, where the start value is applied, without running back through the
        // wait.
        if (started) GotoFull(std::max(delay, fullTime - seconds));
    } else {
        GotoFull(fullTime + seconds);
    }
    AfterMove();
}

void Core::AfterMove() {
    if (killed) return;
    if (!backwards && completed) {
        if (autoKill)
            Kill(true);
        else
            playing = false;
    } else if (backwards && (!started || fullTime <= delay)) {
        playing = false;
    }
}

void Core::Kill(bool notify) {
    if (killed) return;
    // Set before any callback runs, so a Kill from within OnKill returns at once.
    killed = true;
    OnKilled();
    if (notify) Fire(onKill, "a tween's OnKill");
}

bool Core::Fire(const std::function<void()>& callback, std::string_view where) {
    if (!callback) return !killed;
    // The callback may kill this tween or set a new callback in its own place; both copies keep it whole.
    auto keep = shared_from_this();
    auto call = callback;
    if (!Log::Guard(where, call)) Kill(true);
    return !killed;
}

}  // namespace tween_detail

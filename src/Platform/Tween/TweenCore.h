#pragma once

// The inside of the tween library: one running tween and the list of live ones. Game code uses Tween.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "Platform/Core/Handle.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenHandle.h"

namespace tween_detail {

/// A named ease with its overshoot, or an editor-made curve.
struct EaseSpec {
    Ease ease = Ease::OutQuad;
    float overshoot = Easing::kBackOvershoot;
    std::shared_ptr<const AnimationCurve> curve;

    float Evaluate(float t) const;
    bool IsLinear() const { return !curve && ease == Ease::Linear; }
};

/// One tween: its settings, where it stands on its timeline, and what it does at each point of it.
///
/// The timeline runs from 0 to delay + duration x loops. Each kind says how to read its start value (Capture) and
/// what to write for a point of a cycle (Apply, or ApplyLoop for sequences).
class Core : public std::enable_shared_from_this<Core> {
public:
    Core(const Tracked& target, double duration);
    virtual ~Core() = default;

    // Settings.
    const Tracked* target;
    std::weak_ptr<void> token;
    double duration;
    double delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    EaseSpec ease;
    bool realTime = false;
    bool autoKill = true;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::function<void()> action;  // a delayed call's own work, done just before OnComplete

    // State.
    double fullTime = 0;  // where it stands, delay included; -1 inside a sequence that has not reached it
    bool playing = true;
    bool backwards = false;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool nested = false;         // a sequence drives it
    std::weak_ptr<Core> parent;  // that sequence
    int64_t bornFrame = 0;

    bool TargetAlive() const { return !token.expired(); }
    /// Not killed, its target alive, and so is the sequence that holds it.
    bool IsAlive() const;
    double Total() const;
    double FullDuration() const { return delay + Total(); }

    /// Moves to `full` seconds of its timeline and writes that point, running the callbacks passed on the way.
    void GotoFull(double full);
    /// Plays on by `seconds` in its direction; what the frame does to every tween that stands alone.
    void Step(double seconds);
    /// Kills a finished tween, or pauses it at either end.
    void AfterMove();
    /// Ends it at once; OnKill runs when `notify`.
    void Kill(bool notify);
    /// Runs a callback; one that throws is logged and kills the tween. False when the tween is dead after it.
    bool Fire(const std::function<void()>& callback, std::string_view where);

    // What each kind of tween does.
    virtual void Capture() {}
    virtual void ApplyLoop(double inLoop, int loop);
    virtual void Apply(float /*eased*/, int /*loop*/) {}
    virtual bool From() { return false; }
    virtual bool SetRelative(bool) { return false; }
    virtual bool SetLookAt(float) { return false; }
    virtual void OnKilled() {}

private:
    void ApplyAt(double position);
    int CompletedLoops(double position) const;
};

/// Adds a tween to the live list, which the frame steps; returns it as a handle.
TweenHandle Register(std::shared_ptr<Core> core);

}  // namespace tween_detail

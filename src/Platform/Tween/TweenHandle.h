#pragma once

#include <functional>
#include <memory>

#include "Platform/Tween/Ease.h"

class AnimationCurve;
class Tracked;

namespace tween_detail {
class Core;
}

/// What a tween does when one cycle ends and another follows: start over, come back, or carry on from where the
/// cycle ended (each cycle adding its change again).
enum class LoopType { Restart, Yoyo, Incremental };

/// What every tween and sequence can be asked and told. A handle never owns its tween: once the tween is killed,
/// completes, or loses its target, the handle is dead and every call on it does nothing.
class TweenRef {
public:
    /// True until the tween is killed, completes (and is killed, as tweens are by default) or its target goes.
    bool IsAlive() const;
    /// Alive, not paused, and not finished.
    bool IsPlaying() const;
    /// Seconds played, delay left out, every cycle counted.
    float Elapsed() const;
    /// Seconds of one cycle, or of all cycles (infinite for endless loops); the delay is not counted.
    float Duration(bool allLoops = true) const;

    /// Ends the tween; with `complete` it first jumps to its end (OnComplete runs). OnKill runs either way.
    void Kill(bool complete = false) const;
    void Pause() const;
    /// Resumes a paused tween in the direction it was playing.
    void Play() const;
    /// Jumps to the end, running OnComplete; endless tweens ignore it.
    void Complete() const;
    /// Back to the start value and playing forward again, delay included.
    void Restart() const;
    /// Back to the start value, paused.
    void Rewind() const;
    /// Plays toward the start; it pauses there.
    void PlayBackwards() const;
    void PlayForward() const;
    /// Jumps to `seconds` of play (delay left out); reaching the end completes it.
    void Goto(float seconds) const;

    bool operator==(const TweenRef& other) const { return _core.lock() == other._core.lock(); }

protected:
    TweenRef() = default;
    explicit TweenRef(std::weak_ptr<tween_detail::Core> core) : _core(std::move(core)) {}

    void DoSetEase(Ease ease, float overshoot) const;
    void DoSetEase(const AnimationCurve& curve) const;
    void DoSetDelay(float seconds) const;
    void DoSetLoops(int count, LoopType type) const;
    void DoSetUpdate(bool realTime) const;
    void DoSetAutoKill(bool autoKill) const;
    void DoSetTarget(const Tracked& target) const;
    void DoFrom() const;
    void DoSetRelative(bool relative) const;
    void DoSetLookAt(float lookAhead) const;
    enum class Event { Start, Update, StepComplete, Complete, Kill };
    void DoOn(Event event, std::function<void()> callback) const;

    friend class Sequence;
    friend class Tween;
    std::weak_ptr<tween_detail::Core> _core;
};

/// The chained setters, returning the handle they were called on so that a tween reads as one sentence:
///
///     _tweens.push_back(Tween::PositionY(*this, y, kMoveSeconds).SetEase(Ease::OutBack).OnComplete(...));
template <class Self>
class TweenSetters : public TweenRef {
public:
    /// The ease of each cycle; without one a tween takes Tween::DefaultEase() and a sequence runs linear.
    Self& SetEase(Ease ease, float overshoot = Easing::kBackOvershoot) {
        DoSetEase(ease, overshoot);
        return Me();
    }
    /// An editor-made curve as the ease: its value over its time span is the tween's progress.
    Self& SetEase(const AnimationCurve& curve) {
        DoSetEase(curve);
        return Me();
    }
    /// Seconds to wait before it starts; the start value is read when it does.
    Self& SetDelay(float seconds) {
        DoSetDelay(seconds);
        return Me();
    }
    /// Plays `count` cycles (-1: forever).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        DoSetLoops(count, type);
        return Me();
    }
    /// Real time ignores the time scale (a paused game); scaled time is the default.
    Self& SetUpdate(bool realTime) {
        DoSetUpdate(realTime);
        return Me();
    }
    /// Whether the tween is killed when it completes (the default); keep it to rewind or play it backwards later.
    Self& SetAutoKill(bool autoKill) {
        DoSetAutoKill(autoKill);
        return Me();
    }
    /// Hands the tween to another owner: it ends when that owner is destroyed and is killed with it.
    Self& SetTarget(const Tracked& target) {
        DoSetTarget(target);
        return Me();
    }
    /// Plays from the given end value back to the value it has now, and puts that start value in place at once.
    Self& From() {
        DoFrom();
        return Me();
    }
    /// Reads the end value as a change from the start value.
    Self& SetRelative(bool relative = true) {
        DoSetRelative(relative);
        return Me();
    }
    /// A path tween turns its node to face the point `lookAhead` (a fraction of the path) further on.
    Self& SetLookAt(float lookAhead) {
        DoSetLookAt(lookAhead);
        return Me();
    }

    /// When it starts, after its delay (once).
    Self& OnStart(std::function<void()> callback) {
        DoOn(Event::Start, std::move(callback));
        return Me();
    }
    /// After every change of its value.
    Self& OnUpdate(std::function<void()> callback) {
        DoOn(Event::Update, std::move(callback));
        return Me();
    }
    /// When a cycle ends, the last one included.
    Self& OnStepComplete(std::function<void()> callback) {
        DoOn(Event::StepComplete, std::move(callback));
        return Me();
    }
    /// When it reaches its end, once for each time it does.
    Self& OnComplete(std::function<void()> callback) {
        DoOn(Event::Complete, std::move(callback));
        return Me();
    }
    /// When it is killed, by hand or after completing; not when its target was destroyed.
    Self& OnKill(std::function<void()> callback) {
        DoOn(Event::Kill, std::move(callback));
        return Me();
    }

protected:
    using TweenRef::TweenRef;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

/// A running tween, as the Tween functions return it. Keep it to stop the tween later; an empty one is dead.
class TweenHandle : public TweenSetters<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<tween_detail::Core> core) : TweenSetters(std::move(core)) {}
};

#pragma once

#include <functional>

#include "Platform/Tween/TweenHandle.h"

/// A tween made of tweens and callbacks placed on one timeline, which it plays as a whole: its loops, ease, delay,
/// time mode and kill apply to everything in it. Tweens put into it stop playing on their own.
///
///     auto seq = Tween::NewSequence(*this);
///     seq.Append(Tween::PositionY(key, up, 0.4f)).Join(Tween::Rotation(key, turn, 0.4f)).AppendInterval(0.2f);
///
/// Set a tween up (ease, loops, delay) before adding it: its length is taken when it is added.
class Sequence : public TweenSetters<Sequence> {
public:
    Sequence() = default;

    /// After everything so far.
    Sequence& Append(const TweenRef& tween);
    /// At the same time as the tween added last.
    Sequence& Join(const TweenRef& tween);
    /// At `seconds` from the sequence's start.
    Sequence& Insert(float seconds, const TweenRef& tween);
    /// A pause after everything so far.
    Sequence& AppendInterval(float seconds);
    /// A pause before everything so far, which moves later by `seconds`.
    Sequence& PrependInterval(float seconds);
    /// A call after everything so far.
    Sequence& AppendCallback(std::function<void()> callback);
    /// A call at `seconds` from the sequence's start.
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

    /// The sequence as a plain handle, to keep in a list of tweens.
    operator TweenHandle() const { return TweenHandle(_core); }

private:
    friend class Tween;
    explicit Sequence(std::weak_ptr<tween_detail::Core> core) : TweenSetters(std::move(core)) {}
};

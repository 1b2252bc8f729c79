#include "Platform/Tween/TweenAnimation.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"

void TweenAnimation::OnCreate() { Animation(); }

void TweenAnimation::OnStart() {
    if (autoPlay) PlayForward();
}

void TweenAnimation::OnDestroy() { _tween.Kill(); }

// A hidden node's motion is not seen: it stops where it is and goes on from there when the node shows again, so that
// hidden loops cost nothing.
void TweenAnimation::OnEnable() {
    if (!_pausedWhileHidden) return;
    _pausedWhileHidden = false;
    _tween.Play();
}

void TweenAnimation::OnDisable() {
    if (!_made || !_tween.IsPlaying()) return;
    _pausedWhileHidden = true;
    _tween.Pause();
}

TweenHandle TweenAnimation::Animation() {
    if (!_made) {
        _made = true;
        _tween = Make();
        // It waits to be played; it stays after its end so that it can be played back.
        _tween.Pause();
        _tween.SetAutoKill(false).SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetUpdate(realTime);
    }
    return _tween;
}

TweenHandle TweenAnimation::Make() {
    Node& n = node();
    switch (kind) {
        case Kind::Move:
            if (useFrom) n.SetPosition(from);
            return Tween::Position(*this, to, duration);
        case Kind::LocalMove:
            if (useFrom) n.SetLocalPosition(from);
            return Tween::LocalPosition(*this, to, duration);
        case Kind::Scale:
            if (useFrom) n.SetLocalScale(from);
            return Tween::Scale(*this, to, duration);
        case Kind::Rotate:
            if (useFrom) n.SetEuler(from);
            return Tween::Rotation(*this, to, duration);
        case Kind::LocalRotate:
            if (useFrom) n.SetLocalEuler(from);
            return Tween::LocalRotation(*this, to, duration);
        case Kind::Value:
            if (!getValue || !setValue) {
                Log::Error("TweenAnimation on \"{}\" moves a value but has no getValue and setValue", n.Name());
                return {};
            }
            if (useFrom) setValue(from.x);
            return Tween::To(*this, getValue, setValue, to.x, duration);
    }
    return {};
}

void TweenAnimation::PlayForward() { Animation().PlayForward(); }
void TweenAnimation::PlayBackwards() { Animation().PlayBackwards(); }
void TweenAnimation::Rewind() { Animation().Rewind(); }
void TweenAnimation::Restart() { Animation().Restart(); }
void TweenAnimation::Pause() { Animation().Pause(); }
void TweenAnimation::Complete() { Animation().Complete(); }

#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenAnimation.h"

/// Plays its object's tween animation forward whenever the object is shown and rewinds it when hidden, so a panel
/// animates in each time it opens. Without an animation on the object it does nothing.
class TweenAnimationPlayer : public Component {
public:
    TweenAnimation* tweenAnimation = nullptr;

    /// Plays the animation backwards, out again.
    void Hide() {
        if (tweenAnimation) tweenAnimation->PlayBackwards();
    }

protected:
    void OnCreate() override { tweenAnimation = Get<TweenAnimation>(); }
    void OnEnable() override {
        if (tweenAnimation) tweenAnimation->PlayForward();
    }
    void OnDisable() override {
        if (tweenAnimation) tweenAnimation->Rewind();
    }
};

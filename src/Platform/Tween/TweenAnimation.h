#pragma once

#include <functional>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenHandle.h"

/// A tween set up by fields rather than code, as an editor would: what moves, from where to where, how long, with
/// which ease and how many cycles. It is made when the component is created and kept (not killed when it ends), so
/// it can be played forward, backwards and rewound again and again; it plays by itself when `autoPlay`. It holds
/// still while its node is hidden.
class TweenAnimation : public Component {
public:
    /// What the tween moves. Value moves whatever `getValue` and `setValue` reach (an alpha, say), using x.
    enum class Kind { Move, LocalMove, Scale, Rotate, LocalRotate, Value };

    Kind kind = Kind::LocalMove;
    /// Where it starts when `useFrom`; otherwise it starts from what the node has when the tween is made.
    Vec3 from{0};
    bool useFrom = false;
    Vec3 to{0};
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool realTime = false;
    std::function<float()> getValue;
    std::function<void(float)> setValue;

    void PlayForward();
    void PlayBackwards();
    /// Back to the start value, paused.
    void Rewind();
    /// Back to the start and playing forward again, delay included.
    void Restart();
    void Pause();
    void Complete();
    /// The tween itself, made on first use.
    TweenHandle Animation();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    TweenHandle Make();

    TweenHandle _tween;
    bool _made = false;
    bool _pausedWhileHidden = false;
};

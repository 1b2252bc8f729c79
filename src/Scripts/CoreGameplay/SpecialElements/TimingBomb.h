#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Data/FailState.h"

class Node;
class WorldText;

/// A bomb on a block that counts down whole seconds on its label. It counts only once the level has been touched,
/// and holds while the freeze booster or a covering view stops play; in its last ten seconds, and for the rest of the
/// level after a revive, its label pulses red. Run out, it explodes and the level is lost 0.75 s later; a revive after
/// a bomb loss gives every bomb more time. A bomb whose object is switched off (its block left, or a booster took the
/// bomb away) stops for good.
class TimingBomb : public Component {
public:
    /// The bomb's model; hidden when it explodes, shown again by a revive.
    Handle<Node> bombParent;
    Handle<WorldText> timerText;
    int secondsToExplode = 0;
    /// Where the explosion goes off.
    Handle<Node> explosionPos;
    /// The explosion effect; its root carries the particle system that plays it.
    Template explosionVfx;
    /// The label's running pulse.
    TweenHandle scaleTween, colorTween;
    bool isFrozen = false;
    bool isStopped = false;
    bool hasRevived = false;

    /// A bomb went off: the level is lost.
    static inline Event<FailState> loseLevelEvent;

    /// The seconds left: the value the label shows next.
    int RemainingSeconds() const { return _remainingSecond; }

    void FreezeTime();
    void UnFreezeTime() { isFrozen = false; }
    void Revive(FailState failState);
    void Pause() { isStopped = true; }
    void Resume() { isStopped = false; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();
    Routine Tick();
    void Pulsate();
    void ResetLabel();
    void ShowSeconds(int seconds);
    void Explode();
    void SpawnExplosion();

    int _remainingSecond = 0;
    RoutineId countingCoroutine;
};

#pragma once

#include <array>
#include <functional>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenHandle.h"

/// The rocket: it flies from where it stands to a block's cell on a curved arc that first swerves away from the side
/// it turns to, and on arrival announces the hit, sounds, buzzes and leaves its impact effect.
///
/// A rocket that has not arrived half a second after its flight should have ended goes back without a hit, and
/// says so, so that the input and the marked block are let go rather than left waiting for a hit that never comes.
class BlockProjectile : public Component {
public:
    /// The waiting past the planned flight before a rocket counts as lost.
    static constexpr float kTimeOutGrace = 0.5f;
    /// How long a rocket, and its impact effect, stay out after the hit.
    static constexpr float kTakeBackDelay = 3;

    float arcHeightMultiplier = 0.5f;
    float maxSideDeviation = 2;
    float flightDuration = 2;
    Template hitFx;
    Ease pathEase = Ease::OutExpo;
    TweenHandle flightTween;

    /// A rocket went back without landing.
    static inline Event<> lostEvent;

    /// How the rocket returns to its pool, at once or after a delay; without it the rocket only hides.
    std::function<void(BlockProjectile&, float delay)> takeBack;

    /// Flies from here to `target`.
    void LaunchRocket(Vec3 target);

    /// The three points of the flight from `start` to `target` for a rocket facing `forward` with its right side
    /// `right`: the swerve, the top of the arc over the middle, and the target.
    static std::array<Vec3, 3> FlightWaypoints(Vec3 start, Vec3 forward, Vec3 right, Vec3 target,
                                               float maxSideDeviation, float arcHeightMultiplier);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RocketReachedTarget();
    void CheckTimeOut();
    void TakeBack(float delay);

    TweenHandle _timeOut;
};

#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"

/// Turns the model under a swipe, a step each frame that dies away, and turns it slowly by itself when left alone
/// long enough.
class RotateObject : public Component {
public:
    static constexpr float kSpeedMultiplier = 0.06f;
    static constexpr float kIdleInterval = 0.3f;
    static constexpr float kIdleSeconds = 20;
    static constexpr float kIdleYaw = 0.01f;
    static constexpr float kDecayShare = 0.25f;

    float rotateSpeedMultiplier = 0;
    bool isDisableAutoRotatingAtStart = false;

    void Rotate(Vec2 direction);
    void DisableAutoRotating() { _isAutoRotating = false; }
    bool IsAutoRotating() const { return _isAutoRotating; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    Routine Idle();

    float _pitch = 0;
    float _yaw = 0;
    bool _isAutoRotating = false;
    float _remainingTimeToAutoRotate = 0;
};

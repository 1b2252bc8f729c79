/*
 * Turns the node every frame by a stored pitch and yaw. A swipe sets both and stops the automatic
 * turning; they then shrink until the idle loop has counted its wait down and takes the yaw over.
 */
#include "ScrewPuzzle/Parts/RotateObject.h"

#include "ScrewPuzzle/Parts/ScrewSelectionInput.h"
#include "Scripts/CoreGameplay/Input/SwipeGesture.h"

void RotateObject::OnCreate() {
    ScrewSelectionInput::selectScrewEvent += {this, &RotateObject::DisableAutoRotating};
    SwipeGesture::swipeGestureEvent += {this, &RotateObject::Rotate};
    rotateSpeedMultiplier = kSpeedMultiplier;
    // Leaving here also means Idle never runs, so the model turns by swipes alone.
    if (isDisableAutoRotatingAtStart) return;
    _isAutoRotating = true;
    Routines::Start(*this, Idle());
}

void RotateObject::OnDestroy() {
    ScrewSelectionInput::selectScrewEvent -= {this, &RotateObject::DisableAutoRotating};
    SwipeGesture::swipeGestureEvent -= {this, &RotateObject::Rotate};
}

void RotateObject::OnUpdate() {
    node().RotateAround({1, 0, 0}, glm::degrees(_pitch * rotateSpeedMultiplier));
    node().RotateAround({0, 1, 0}, glm::degrees(_yaw * rotateSpeedMultiplier));
    if (_isAutoRotating) return;
    // Each frame keeps three quarters of the step: 1 becomes 0.75, then 0.5625.
    _pitch -= _pitch * kDecayShare;
    _yaw -= _yaw * kDecayShare;
}

void RotateObject::Rotate(Vec2 direction) {
    const float length = glm::length(direction);
    // Only the direction counts, so long and short swipes turn alike; a near-zero one gives no
    // turn instead of a division by zero.
    const Vec2 unit = length > 1e-5f ? direction / length : Vec2(0);
    _isAutoRotating = false;
    _remainingTimeToAutoRotate = kIdleSeconds;
    _pitch = unit.y;
    _yaw = -unit.x;
}

Routine RotateObject::Idle() {
    while (true) {
        auto wait = Seconds(kIdleInterval);
        co_await wait;
        if (!_isAutoRotating) {
            _remainingTimeToAutoRotate -= kIdleInterval;
            if (_remainingTimeToAutoRotate < 0) {
                _isAutoRotating = true;
                _remainingTimeToAutoRotate = kIdleSeconds;
            }
        } else if (_yaw != 1) {
            _yaw = kIdleYaw;
        }
    }
}

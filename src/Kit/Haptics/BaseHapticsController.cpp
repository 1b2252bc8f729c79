/*
 * Moves an intensity and a sharpness between their limits, under one active flag. A subclass's
 * PlayHaptic goes through GiveHapticImpact, which asks the HapticState switch and, once active,
 * has UpdateHaptic call the two virtual calculations. The continuous form adds to the current
 * values, while the drag form works them out afresh from the last drag amount. Stopping returns
 * both to their starts, so the next activation begins there.
 */
#include "Kit/Haptics/BaseHapticsController.h"

#include "Kit/Haptics/HapticState.h"
#include "Platform/Core/Time.h"
#include "Platform/Tween/Tween.h"

void BaseHapticsController::Initialize(float intensityStart, float intensityMax, float intensitySpeed,
                                       float sharpnessStart, float sharpnessMax, float sharpnessSpeed) {
    _HapticIntensityStartValue = intensityStart;
    _HapticIntensityMaxValue = intensityMax;
    _HapticIntesitySpeedMultiplier = intensitySpeed;
    _HapticSharpnessStartValue = sharpnessStart;
    _HapticSharpnessMaxValue = sharpnessMax;
    _HapticSharpnessSpeedMultiplier = sharpnessSpeed;
    _HapticIntensityCurrentValue = intensityStart;
    _HapticSharpnessCurrentValue = sharpnessStart;
    _isHapticActive = false;
}

void BaseHapticsController::GiveHapticImpact() {
    if (!HapticState::GetHapticState()) return;
    // The first call only sets the flag, so the values stay at their starts until the second.
    if (_isHapticActive)
        UpdateHaptic();
    else
        _isHapticActive = true;
}

void BaseHapticsController::UpdateHaptic() {
    CalculateHapticIntensity();
    CalculateHapticSharpness();
}

void BaseHapticsController::StopHaptic() {
    if (_isHapticActive) ResetHapticState();
}

void BaseHapticsController::ResetHapticState() {
    _isHapticActive = false;
    _HapticIntensityCurrentValue = _HapticIntensityStartValue;
    _HapticSharpnessCurrentValue = _HapticSharpnessStartValue;
}

// Only the ceilings move; a current value above a new one comes down at the next calculation.
void BaseHapticsController::ChangeImpactValue(float intensity, float sharpness) {
    _HapticIntensityMaxValue = intensity;
    _HapticSharpnessMaxValue = sharpness;
}

void BaseHapticsController::PlayTransientImpact(float, float) {
    if (!HapticState::GetHapticState()) return;
    // A one-off buzz of this strength has no device to go to yet.
}

void BaseHapticsController::PlayCustomImpact(float, float, float, float, float duration) {
    if (!HapticState::GetHapticState()) return;
    _isHapticActive = true;
    // The ramp's levels have nowhere to go yet; only its length matters.
    Tween::Virtual(*this, 0, 1, duration, [](float) {}).SetEase(Ease::InQuad).OnComplete([this] { StopHaptic(); });
}

void BaseContinuousHapticsController::CalculateHapticIntensity() {
    // With the default speed of 1, a frame of 0.02 seconds takes 50 to 50.02, and the clamp stops
    // the climb at 100.
    _HapticIntensityCurrentValue = Clamp(_HapticIntensityCurrentValue + _HapticIntesitySpeedMultiplier * Time::Delta(),
                                         _HapticIntensityStartValue, _HapticIntensityMaxValue);
}

void BaseContinuousHapticsController::CalculateHapticSharpness() {
    // At the default 0.5 a second, going from 0 to 30 takes 60 seconds of updates.
    _HapticSharpnessCurrentValue = Clamp(_HapticSharpnessCurrentValue + _HapticSharpnessSpeedMultiplier * Time::Delta(),
                                         _HapticSharpnessStartValue, _HapticSharpnessMaxValue);
}

void BaseDragInputHapticsController::PlayHaptic(float inputMovement) {
    // Stored first, because GiveHapticImpact may run the calculations that read it.
    _HapticDelta = inputMovement;
    GiveHapticImpact();
}

void BaseDragInputHapticsController::CalculateHapticIntensity() {
    // With the default range of 50 to 100, a drag of 0.5 gives 75; a drag of 3 counts as 1 and
    // gives 100, and a negative one gives 50.
    const float d = Clamp(_HapticDelta, 0, 1);
    _HapticIntensityCurrentValue =
        Clamp(_HapticIntensityStartValue + (_HapticIntensityMaxValue - _HapticIntensityStartValue) * d,
              _HapticIntensityStartValue, _HapticIntensityMaxValue);
}

void BaseDragInputHapticsController::CalculateHapticSharpness() {
    const float d = Clamp(_HapticDelta, 0, 1);
    _HapticSharpnessCurrentValue =
        Clamp(_HapticSharpnessStartValue + (_HapticSharpnessMaxValue - _HapticSharpnessStartValue) * d,
              _HapticSharpnessStartValue, _HapticSharpnessMaxValue);
}

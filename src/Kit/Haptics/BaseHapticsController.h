#pragma once

#include "Platform/Scene/Component.h"

/// The base of controllers that move a haptic intensity and sharpness between a start and a maximum while active.
/// The values are computed for a device that takes continuous haptics; none is driven from them yet.
class BaseHapticsController : public Component {
public:
    void Initialize(float intensityStart, float intensityMax, float intensitySpeed, float sharpnessStart,
                    float sharpnessMax, float sharpnessSpeed);
    /// With the kit's switch on: the first call activates, later ones compute both values.
    void GiveHapticImpact();
    /// Computes both values.
    void UpdateHaptic();
    void StartHaptic() { _isHapticActive = true; }
    /// When active: inactive, and both values back to their starts.
    void StopHaptic();
    /// Inactive, and both values back to their starts, whatever the state.
    void ResetHapticState();
    void ChangeImpactValue(float intensity, float sharpness);
    void ChangeMaxIntensity(float value) { _HapticIntensityMaxValue = value; }
    void ChangeMaxSharpness(float value) { _HapticSharpnessMaxValue = value; }
    /// Consults the kit's switch; plays nothing.
    void PlayTransientImpact(float intensity, float sharpness);
    /// With the kit's switch on: active for `duration` seconds, then stopped.
    void PlayCustomImpact(float startIntensity, float endIntensity, float startSharpness, float endSharpness,
                          float duration);

    bool IsHapticActive() const { return _isHapticActive; }
    float Intensity() const { return _HapticIntensityCurrentValue; }
    float Sharpness() const { return _HapticSharpnessCurrentValue; }

protected:
    BaseHapticsController() = default;
    virtual void CalculateHapticIntensity() = 0;
    virtual void CalculateHapticSharpness() = 0;

    /// Clamp(x, lo, hi): lo below, hi above, x between.
    static float Clamp(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }

    static constexpr float _hapticDuration = 100.0f;

    float _HapticIntensityStartValue = 50;
    float _HapticIntensityMaxValue = 100;
    float _HapticIntesitySpeedMultiplier = 1;
    float _HapticIntensityCurrentValue = 0;
    float _HapticSharpnessStartValue = 0;
    float _HapticSharpnessMaxValue = 30;
    float _HapticSharpnessSpeedMultiplier = 0.5f;
    float _HapticSharpnessCurrentValue = 0;

private:
    bool _isHapticActive = false;
};

/// Ramps both values up by their speed each frame while held.
class BaseContinuousHapticsController : public BaseHapticsController {
public:
    void PlayHaptic() { GiveHapticImpact(); }

protected:
    BaseContinuousHapticsController() = default;
    void CalculateHapticIntensity() override;
    void CalculateHapticSharpness() override;
};

/// Maps the last drag amount (0 to 1) onto both values.
class BaseDragInputHapticsController : public BaseHapticsController {
public:
    void PlayHaptic(float inputMovement);

protected:
    BaseDragInputHapticsController() = default;
    void CalculateHapticIntensity() override;
    void CalculateHapticSharpness() override;

    float _HapticDelta = 0;
};

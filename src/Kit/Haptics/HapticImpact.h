#pragma once

#include "Platform/Services/Haptics.h"

/// Short vibrations for taps and rewards, played only while the run's vibration switch is on and the device can
/// buzz (asked once per run, on first use).
class HapticImpact {
public:
    static void LowHapticImpact() { Impact(HapticPreset::Light); }
    static void MediumHapticImpact() { Impact(HapticPreset::Medium); }
    static void HeavyHapticImpact() { Impact(HapticPreset::Heavy); }
    static void SuccessImpact() { Impact(HapticPreset::Success); }
    static void SoftImpact() { Impact(HapticPreset::Soft); }
    static void FailureImpact() { Impact(HapticPreset::Failure); }
    static void WarningHapticImpact() { Impact(HapticPreset::Warning); }

    /// Plays `preset` when vibration is on and supported; otherwise nothing.
    static void Impact(HapticPreset preset);
    /// Whether the device can buzz, fixed for the run at the first question.
    static bool HapticsSupported();
};

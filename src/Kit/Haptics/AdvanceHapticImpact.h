#pragma once

class Tracked;
struct HapticPatternPreset;

/// Authored haptic patterns. No device plays them yet: PlayHaptic consults the kit's switch and goes no further.
class AdvanceHapticImpact {
public:
    /// Would play `pattern` for `owner` while the kit's vibration switch is on.
    static void PlayHaptic(const HapticPatternPreset& pattern, const Tracked& owner);
    /// Ends whatever haptic is playing.
    static void StopHaptic();
};

#include "Kit/Haptics/HapticImpact.h"

#include "Kit/Sounds/StoredSwitches.h"

bool HapticImpact::HapticsSupported() {
    // Asked on first use rather than at start, so that the device check runs only once the platform is up.
    static const bool hapticsSupported = Haptics::IsSupported();
    return hapticsSupported;
}

void HapticImpact::Impact(HapticPreset preset) {
    if (StoredSwitches::RunVibrate() && HapticsSupported()) Haptics::Play(preset);
}

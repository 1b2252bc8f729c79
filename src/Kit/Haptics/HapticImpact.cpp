#include "Kit/Haptics/HapticImpact.h"

#include "Kit/Sounds/StoredSwitches.h"

bool HapticImpact::HapticsSupported() {
    static const bool supported = Haptics::IsSupported();
    return supported;
}

void HapticImpact::Impact(HapticPreset preset) {
    if (StoredSwitches::RunVibrate() && HapticsSupported()) Haptics::Play(preset);
}

#include "Kit/Haptics/AdvanceHapticImpact.h"

#include "Kit/Haptics/HapticState.h"
#include "Platform/Services/Haptics.h"

void AdvanceHapticImpact::PlayHaptic(const HapticPatternPreset&, const Tracked&) {
    if (!HapticState::GetHapticState()) return;
    // Authored patterns have no player on any device we ship to; the switch is honoured for when one comes.
}

void AdvanceHapticImpact::StopHaptic() { Haptics::Stop(); }

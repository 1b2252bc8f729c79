/*
 * Schedules the sound on an owner that lasts until the program ends, so destroying the caller
 * cannot cancel it.
 */
#include "Kit/Sounds/SoundAfterAction.h"

#include "Kit/Haptics/HapticImpact.h"
#include "Kit/Sounds/SoundsController.h"
#include "Platform/Core/Handle.h"
#include "Platform/Tween/Tween.h"

namespace {
const Tracked& RunOwner() {
    static const Tracked owner;
    return owner;
}
}  // namespace

void PlaySoundAfterAction(SoundType type, bool withHaptic) {
    Tween::DelayedCall(
        RunOwner(), kSoundAfterActionSeconds,
        [type, withHaptic] {
            // The sound switches are read when the wait ends, not when it begins.
            SoundsController::PlaySound(type);
            if (withHaptic) HapticImpact::MediumHapticImpact();
        },
        true);
}

#pragma once

#include "Kit/Sounds/SoundType.h"

/// The short real-time pause between a tap (or a panel appearing) and its sound, so the sound lands on what the player
/// sees rather than on the touch; the game's time scale does not stretch it.
inline constexpr float kSoundAfterActionSeconds = 0.1f;

/// Plays `type` (and the medium haptic when asked) kSoundAfterActionSeconds of real time from now. The wait belongs
/// to the run, not to the caller: a button that closes its own view still sounds.
void PlaySoundAfterAction(SoundType type, bool withHaptic);

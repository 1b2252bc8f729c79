/*
 * Every enable asks for the chosen sound again, without a haptic.
 */
#include "Kit/Sounds/PlaySfxOnEnable.h"

#include "Kit/Sounds/SoundAfterAction.h"

void PlaySfxOnEnable::OnEnable() { PlaySoundAfterAction(soundType, false); }

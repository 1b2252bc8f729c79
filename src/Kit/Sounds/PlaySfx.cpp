/*
 * Passes the component's current soundType to SoundsController at each call.
 */
#include "Kit/Sounds/PlaySfx.h"

#include "Kit/Sounds/SoundsController.h"

void PlaySfx::PlaySound() { SoundsController::PlaySound(soundType); }

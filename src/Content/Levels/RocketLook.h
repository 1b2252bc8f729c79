#pragma once

// The rocket that the rocket booster and the loadout send at a block: a little toy rocket modelled in code, with a
// flame and a smoke trail, and the burst it leaves where it lands.

#include "Platform/Scene/Scene.h"

/// The booster's rocket (red) or the loadout's (gold), facing +z, with its BlockProjectile.
Template RocketTemplate(bool loadout);
/// The flash, sparks and smoke of a landing.
void RocketHitEffect(Node& root);

#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Component.h"
#include "Scripts/CoreGameplay/Gates/BarricadeServiceLocator.h"

/// One tile of a gate. A leaving block of the gate's colour crushes it; one of another colour right ahead of a block
/// stops that block's exit. This holds what the exit test reads; the crush arrives with the gates.
class BarricadeTile : public Component {
public:
    Handle<BarricadeServiceLocator> barricadeServiceLocator;
    /// The crush effect, coloured by its gate.
    Handle<ParticleSystem> disintegrationFx;

    ParticleSystem* DisintegrationFx() const { return disintegrationFx.Get(); }

    /// The colour of its gate; Disabled without one.
    GameEnum::GameFaction Faction() const {
        const BarricadeProperty* gate = barricadeServiceLocator ? barricadeServiceLocator->Property() : nullptr;
        return gate ? gate->Faction() : GameEnum::GameFaction::Disabled;
    }
};

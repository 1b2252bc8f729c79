#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Component.h"
#include "Scripts/CoreGameplay/Gates/BarricadeServiceLocator.h"

/// One tile of a gate. A block of the gate's colour that slides out over it makes the whole gate dip and grinds the
/// block into chips of its colour; a tile of another colour right ahead of a block stops that block's exit.
class BarricadeTile : public Component {
public:
    /// The trigger box is made this much smaller, so that a block standing next to the gate does not touch it.
    static constexpr float kTriggerShrink = 0.9f;

    Handle<BarricadeServiceLocator> barricadeServiceLocator;
    /// The crush effect, coloured by its gate.
    Handle<ParticleSystem> disintegrationFx;
    /// Where the gate's root stood when the tile was made: the height it dips from and comes back to.
    Vec3 initalPosition{0};

    ParticleSystem* DisintegrationFx() const { return disintegrationFx.Get(); }
    BarricadeServiceLocator* ServiceLocator() const { return barricadeServiceLocator.Get(); }
    /// The side its gate faces.
    ::Direction Direction() const {
        const BarricadeProperty* gate = barricadeServiceLocator ? barricadeServiceLocator->Property() : nullptr;
        return gate ? gate->Direction() : ::Direction::Up;
    }
    /// The colour of its gate; Disabled without one.
    GameEnum::GameFaction Faction() const {
        const BarricadeProperty* gate = barricadeServiceLocator ? barricadeServiceLocator->Property() : nullptr;
        return gate ? gate->Faction() : GameEnum::GameFaction::Disabled;
    }

    /// Lowers the whole gate by the configured height, and has it come back up a moment later.
    void MoveDownToCrush();
    /// Raises the gate back to where it stood.
    void RestoreGateSize();
    /// Plays the crush effect for half of an exit's time.
    void PlayDisintegrationFx();

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

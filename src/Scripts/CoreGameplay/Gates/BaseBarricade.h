#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Scene/Component.h"
#include "Scripts/CoreGameplay/Gates/BarricadeProperty.h"

/// A gate on the border of the board: a block of its colour whose span fits its span leaves through it.
///
/// This holds what a block's exit test reads of a gate; the gate's own behaviour (settling on the grid, the ice
/// counter, the star and metal variants) arrives with the gates.
class BaseBarricade : public Component {
public:
    BarricadeProperty barricadeProperty;
    /// The gate's opening; its world bounds give the gate's size.
    Handle<BoxCollider> gateCollider;
    /// Only star blocks leave through a star gate.
    bool isStarGate = false;
    /// Closed by ice: nothing leaves through it.
    bool isFrozen = false;

    /// The world size of the opening (zero without one).
    Vec3 Size() const { return gateCollider ? gateCollider->Bounds().Size() : Vec3(0); }
    ::Direction Direction() const { return barricadeProperty.Direction(); }
    void SetDirection(::Direction direction) { barricadeProperty.SetDirection(direction); }
    GameEnum::GameFaction Faction() const { return barricadeProperty.Faction(); }
};

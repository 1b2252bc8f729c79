#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Scene/Component.h"
#include "Scripts/CoreGameplay/Gates/BarricadeProperty.h"

class BarricadeServiceLocator;
class BaseBlock;
class ParticleSystem;
class WorldText;

/// A gate on the border of the board: a block of its colour whose span fits its span leaves through it.
///
/// It settles on the grid a moment after the level starts. A star gate lets only star blocks out; an ice gate lets
/// nothing out until a number of blocks (of any colour) have gone, counting down on its ice; a metal gate has a
/// shutter that opens and shuts.
class BaseBarricade : public Component {
public:
    /// The child that holds a metal gate's shutter.
    static constexpr std::string_view kShutterName = "Shutter";

    Handle<BarricadeServiceLocator> barricadeServiceLocator;
    BarricadeProperty barricadeProperty;
    float disintegrationDuration = 1;
    /// The gate's opening, on the layer that queries skip; its world bounds give the gate's size.
    Handle<BoxCollider> gateCollider;
    /// The ice cover, with its burst effect and its count among its children.
    Handle<Node> iceMesh;
    /// Only star blocks leave through a star gate.
    bool isStarGate = false;
    bool isMetalGate = false;
    bool isIceGate = false;
    /// Closed by ice: nothing leaves through it.
    bool isFrozen = false;
    /// Blocks still to go before the ice breaks.
    int32_t blocksToBreakIce = 0;
    Handle<WorldText> remainingBlockToMeltText;
    Handle<ParticleSystem> breakIceFX;
    /// The world rotation the gate settled with.
    Quat originalRotation{1, 0, 0, 0};

    BarricadeServiceLocator* ServiceLocator() const { return barricadeServiceLocator.Get(); }
    const ::BarricadeProperty& Property() const { return barricadeProperty; }
    /// The world size of the opening (zero without one).
    Vec3 Size() const { return gateCollider ? gateCollider->Bounds().Size() : Vec3(0); }
    ::Direction Direction() const { return barricadeProperty.Direction(); }
    void SetDirection(::Direction direction) { barricadeProperty.SetDirection(direction); }
    GameEnum::GameFaction Faction() const { return barricadeProperty.Faction(); }
    float DisintegrationDuration() const { return disintegrationDuration; }
    BoxCollider* GateCollider() const { return gateCollider.Get(); }

    /// One block fewer to go on an ice gate: the ice bursts a little, and breaks at the last one.
    void BreakIce();
    /// A rocket destroyed a block: it counts for the ice as a block gone.
    void HandleBlockDestroyByProjectile(BaseBlock* block);
    /// Puts the gate, its scale and its opening on whole numbers, and makes the opening slippery.
    void SnapPosition();
    /// Lays the ice's count flat, reading up the screen.
    void DelayedTextRotation();

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowColour();
    void ShowCount();
};

#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Data/FailState.h"
#include "Scripts/Data/GameEnum.h"

class BaseBarricade;
class BaseBlock;
class BlendShapeRenderer;
class Collider;

/// The shutter of a metal gate: it opens and shuts each time a block completes its exit (or is broken or split),
/// whatever its colour, and once more when the player revives after every gate stood shut.
///
/// A shut gate cannot be left through: its colliders go to the layer that the exit test skips. Its shutter's blend
/// shape 0 says how far it is closed: 15 open, 100 shut.
class MetalGate : public Component {
public:
    static constexpr float kOpenWeight = 15;
    static constexpr float kClosedWeight = 100;

    /// The shutter's mesh; the one on this node when not set.
    Handle<BlendShapeRenderer> skinnedMeshRenderer;
    /// Open: the gate's starting state.
    bool isOpen = false;
    /// The gate's colliders that the exit test must see while the gate is open.
    std::vector<Handle<Collider>> gateColliders;
    /// The gate it belongs to, found above it.
    Handle<BaseBarricade> baseBarricade;

    bool IsOpen() const { return isOpen; }
    /// The colour of its gate (Disabled without one).
    GameEnum::GameFaction Faction() const;

    /// Open becomes shut and shut becomes open: the colliders change layer at once, the shutter follows.
    void SwitchGate();
    /// Sets a blend shape's weight, limited to 0..100; a missing renderer or a bad index is logged.
    void SetBlendShapeWeight(int index, float weight);
    void CacheComponents();
    /// Puts the colliders on the layer of the gate's state.
    void SetupLayer();
    void RegisterEvents();
    void UnregisterEvents();

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override { RegisterEvents(); }
    void OnDisable() override { UnregisterEvents(); }

private:
    void HandleBlockExitComplete(BaseBlock* block);
    void HandleGateFailRevive(FailState state);
    void SetCollidersLayer(bool open);

    TweenHandle _switchTween;
};

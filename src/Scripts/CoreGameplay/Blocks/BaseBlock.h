#pragma once

#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/CoreGameplay/Blocks/BlockProperty.h"
#include "Scripts/Data/Direction.h"
#include "Scripts/Utility/CommonUtil.h"

class BlockServiceLocator;
class BoxCollider;
class CapsuleCollider;
class Collider;
class Rigidbody;

/// A coloured piece of one or more tiles that the player slides over the board and that leaves through a gate of
/// its colour.
///
/// Idle, its body is kinematic, its boxes solid and its capsules triggers. From the first movement step of a drag the
/// body is dynamic and the shapes swap: the boxes shrink a little and turn into triggers, the capsules shrink and turn
/// solid, so that their round ends guide the block past corners into gaps. 0.1 s after release it snaps to the tile
/// grid; every frame of a drag, and three frames after each snap, it tests whether a gate of its colour lies right in
/// front of it, and when one does it slides out through it while its look clips it away.
///
/// Its own colliders are those on its object and on child objects that hold nothing but colliders. A block inside
/// another (the inner block of a double block) is the outer block's first child and has a body of its own.
class BaseBlock : public Component {
public:
    /// The share of the exit slide at which a block leaving to the right is clipped.
    static constexpr float DISINTEGRATION_OFFSET = 0.375f;

    BlockProperty blockProperty;
    /// The shape is layered; the rocket's split reads and writes it.
    bool isLayeredBlock = false;
    /// Leaves only through star gates.
    bool isStarBlock = false;
    /// Carries a timing bomb.
    bool isBombBlock = false;
    /// Carries scissors.
    bool isScissorsBlock = false;
    /// The rocket is choosing or flying: no exit test meanwhile.
    bool isRocketBoosterInUse = false;

    /// A block's exit slide starts.
    static inline Event<> disintegrateBlockEvent;
    /// A block is gone: it left, was broken by the hammer or pulled away by the magnet.
    static inline Event<> blockCompletedEvent;
    /// A block starts a drag.
    static inline Event<> tutorialBlockMovedEvent;
    /// A block (by InstanceId of its object) starts (true) or stops (false) a drag.
    static inline Event<int, bool> movePairedBlock;
    /// Nothing raises it; the tiles' highlights listen.
    static inline Event<> disableHighlightTilesEvent;

    /// The block a collider belongs to: the nearest on the collider's object or above it.
    static BaseBlock* Of(const Collider& collider);

    BlockServiceLocator* ServiceLocator() const { return _blockServiceLocator.Get(); }
    Rigidbody* BlockRigidbody() const { return _blockRigidBody.Get(); }
    GameEnum::GameFaction Faction() const { return blockProperty.Faction(); }
    bool IsOnObstacleTile() const { return _isOnObstacleTile; }
    void SetOnObstacleTile(bool value) { _isOnObstacleTile = value; }

    // Movement, snapping and the exit ----------------------------------------------------------------------------
    /// One finger update of a drag, with the finger's movement in screen pixels; the first one sets the block up
    /// for dragging. Ignored while it leaves or while a snap waits to be applied.
    virtual void Move(Vec2 direction);
    /// Starts a drag toward a world point, at the block's own height, as a finger's first movement would.
    virtual void Move(Vec3 target);
    /// The finger let go: the block goes idle and snaps to the grid 0.1 s later. Ignored while it leaves.
    virtual void Stop();
    /// Works out the grid position under the block and arms it, to be applied next frame; nothing without a tile
    /// under it.
    void Snap();
    /// The position the last snap worked out, on whole numbers.
    Vec3 SnapPosition() const { return _snapPosition; }
    /// A snap waits to be applied.
    bool IsSnapping() const { return _isSnapping; }
    /// The exit test toward the side border on the block's side of x = 0 (both sides with the flag), then toward
    /// the top or bottom border on its side of z = 0; true when it found a gate and the block is leaving.
    bool CheckDisintegration();
    /// Runs the exit test once, three frames from now.
    void DisintegrateCheckAfterOneFrame();
    /// Makes the block leave toward `direction`, the side its gate faces; nothing when it is leaving already.
    void Disintegrate(Direction direction);

    // What other parts of the game call ---------------------------------------------------------------------------
    /// Struck by the hammer: a hammer from the booster pool swings at the block, and at the strike the block breaks
    /// (hidden and counted as completed, letting out what it carries); a bomb block only loses its bomb.
    void Break();
    /// The magnet pulls blocks of `faction` toward `point`: this one goes unless it is spinning, a double block on an
    /// obstacle tile, frozen, locked or tied, an inner block not yet released, or `blockToIgnore`.
    void Vacumn(GameEnum::GameFaction faction, Vec3 point, Node* blockToIgnore);
    /// Pulled by the magnet: shrinks into `point` and is gone; a bomb block only loses its bomb.
    void Vacumn(Vec3 point);
    /// Its first child is a block: the inner block of a double block.
    bool IsDoubleBlock() const;
    /// It is a tied block whose ropes still hold.
    bool IsTiedBlock() const;
    /// Lets the inner block out to take this block's place: it grows to this block's size in 0.3 s and turns solid.
    void EnableInsideBlock();
    /// Lets go of the keys it carries: each flies to the locks (moved off the block first when there is a locked
    /// block to fly to).
    void UnlockKey();
    /// Lets go of the scissors it carries, which fly to the ropes of their colour (moved off the block first when
    /// there is a tied block).
    void UnlockScissor();
    /// Uses the elements it carries, other than scissors, which UnlockScissor lets go.
    void UseElement();
    /// Gives its scissors a colour and a use, and shows them exactly when it is a scissors block.
    void ScissorBlock(GameEnum::GameFaction faction, bool isSingleUse);
    /// Hide the first active shadow, stars or bomb among its children.
    void DisableShadow();
    void DisableStars();
    void DisableBomb();
    /// Shows or hides its star decoration.
    void StarBlock(bool state);
    /// Puts the block on the nearest whole-number position at once.
    void SpawnSnap();
    void SnapPositionWithDelay() { SpawnSnap(); }
    /// Marks the block as held back near obstacles for a second.
    void TempDisableMovement();
    /// Ends an exit slide where it is: the block's tweens and its look's stop, and it no longer counts as leaving.
    void StopDisintegrating();
    void InvokeBlockCompletedEvent() { blockCompletedEvent.Invoke(); }
    /// A medium buzz, when vibration is on.
    static void MediumHaptic();

    const std::vector<Handle<BoxCollider>>& BoxColliders() const { return _boxColliders; }
    const std::vector<Handle<CapsuleCollider>>& CapsuleColliders() const { return _capsuleColliders; }

protected:
    /// Set-up of the block kinds, at the end of the block's own creation, before its colliders are squared up.
    virtual void MoreLogicInAwake() {}
    /// Clean-up of the block kinds when it is destroyed.
    virtual void MoreLogicOnDestroy() {}

    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    CommonUtil::TweenList _tweens;

private:
    void SetUpPhysics();
    void CollectOwnColliders();
    void StretchAndRoundColliders();
    void ScaleOnLevelStarted();
    void InitInsideBlock();
    void BeginDrag();
    void LoseBomb();
    void BreakApart();
    void FadeArrow();
    void PlayExitHaptics();
    void SlideOut(Direction direction);
    Routine Disintegrating(Direction direction);
    Routine CheckAfterFrames();

    void HandleVacumn(GameEnum::GameFaction faction, Vec3 point, Node* blockToIgnore);
    void HandleBlockTargetsShow() { isRocketBoosterInUse = true; }
    void HandleBlockTargetsClose() { isRocketBoosterInUse = false; }
    void HandleProjectileHit() { isRocketBoosterInUse = false; }
    void HandleBlockDestroyByProjectile(BaseBlock* block);

    Handle<BlockServiceLocator> _blockServiceLocator;
    Handle<Rigidbody> _blockRigidBody;
    unsigned layerMaskCheckTile = 0;
    Vec3 _initialPosition{0};
    Vec3 _snapPosition{0};
    bool _isSnapping = false;
    bool _isOnObstacleTile = false;
    float _tileSize = 0;
    TweenHandle _pendingSnap;  // the snap that follows a release
    Vec3 _targetPosition{0};
    bool _isLimitMovingSpeedOnNearObstacles = false;

    std::vector<Handle<BoxCollider>> _boxColliders;
    std::vector<Vec3> _boxColliderSize;  // after the depth stretch, before squaring up
    std::vector<Handle<CapsuleCollider>> _capsuleColliders;
    std::vector<float> _capsuleRadius;  // as designed, squared up
    std::vector<float> _capsuleHeight;
};

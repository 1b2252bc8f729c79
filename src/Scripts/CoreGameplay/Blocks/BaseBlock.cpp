/*
 * Runs a block of the board through its life: dragging, snapping to the tiles, sliding out at a
 * gate, or being taken by the hammer or the magnet. Move begins a drag and Stop ends it; Stop
 * schedules Snap, which only works out a position, and OnUpdate applies it and asks for an exit
 * test. Disintegrate snaps first and slides afterwards. The moving and disintegrating flags, with
 * _isSnapping, decide which calls are heeded. The slide, the hammer and the magnet each release
 * the inner block, keys and scissors the block carries.
 */
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

#include "Features/Rocket/BlockProjectile.h"
#include "Features/Rocket/BlockSplit.h"
#include "Features/Rocket/BlockTilesContainer.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Haptics/HapticImpact.h"
#include "Kit/Sounds/SoundsController.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BlockCollider.h"
#include "Scripts/CoreGameplay/Blocks/BlockServiceLocator.h"
#include "Scripts/CoreGameplay/Blocks/InstanceId.h"
#include "Scripts/CoreGameplay/Booster/BoosterHammer.h"
#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"
#include "Scripts/CoreGameplay/Input/CustomPooling.h"
#include "Scripts/CoreGameplay/Level/GameGeneralConfiguration.h"
#include "Scripts/CoreGameplay/SpecialElements/BaseElement.h"
#include "Scripts/CoreGameplay/SpecialElements/FreezeBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/Key.h"
#include "Scripts/CoreGameplay/SpecialElements/LockedBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/Scissors.h"
#include "Scripts/CoreGameplay/SpecialElements/TiedBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/TimingBomb.h"
#include "Scripts/CoreGameplay/Visuals/ArrowMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Visuals/BlockMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Visuals/BoardMarkers.h"
#include "Scripts/Data/GamePersistentVariable.h"

namespace {

// A top-level block rides this high over the board.
constexpr float kBlockHeight = 1.3f;
// Box colliders are made this much deeper than designed, so that blocks meet at any height they ride at.
constexpr float kDepthStretch = 1.3f;
// While dragged, the boxes shrink by this on each axis and the capsules by this in radius and height.
constexpr float kDragBoxShrink = 0.05f;
constexpr float kDragCapsuleShrink = 0.15f;
// A released block snaps this long after the release (real seconds).
constexpr float kSnapDelay = 0.1f;
// The snapping ray reaches this far down to the tiles.
constexpr float kSnapRayLength = 5;
// An inner block sits this far inside its outer block, along the outer block's thickness.
constexpr float kInnerBlockDepth = -0.1f;
// How long TempDisableMovement keeps its flag raised.
constexpr float kHeldBackSeconds = 1;
// An inner block takes its outer block's size in this time when it is let out.
constexpr float kInnerGrowSeconds = 0.3f;
// The magnet's pull and the scale-in at the level start.
constexpr float kVacuumSeconds = 0.5f;
constexpr float kScaleInSeconds = 0.01f;
// A spinning block turns this far each frame.
constexpr float kSpinDegrees = 6;
// A leaving block's direction arrow fades from this alpha in this time.
constexpr float kArrowAlpha = 0.7f;
constexpr float kArrowFadeSeconds = 0.25f;
// The exit completion is announced at this share of the exit time.
constexpr float kExitCompleteShare = 0.5f;

// Minimum combining takes the lower value of two touching surfaces, so blocks that both carry this
// material slide along each other without catching or bouncing.
const PhysicsMaterial kSlippery{0, 0, 0, PhysicsCombine::Minimum, PhysicsCombine::Minimum};

// Without a loaded configuration a default-built one answers, so callers need no null check. The
// choice is made at each call, so a configuration loaded later is picked up.
const GameConfig& Config() {
    static const GameConfig defaults;
    return Configs::GameConfigs ? *Configs::GameConfigs : defaults;
}

// A child object that holds nothing but colliders is part of its block's shape.
bool HoldsOnlyColliders(const Node& node) {
    // With no components the loop below would find nothing to object to and return true, so an
    // empty child is turned down first.
    if (node.Components().empty()) return false;
    for (const auto& component : node.Components())
        if (!dynamic_cast<const Collider*>(component.get())) return false;
    return true;
}

// The first T below the block, not on the block itself; inactive ones only when asked.
template <class T>
T* FirstInChildren(const Node& node, bool includeInactive = false) {
    // One child's whole subtree is searched before the next child, so the order of children
    // decides which T is found.
    for (const auto& child : node.Children())
        if (T* found = child->GetInChildren<T>(includeInactive)) return found;
    return nullptr;
}

// Whether a T stands active anywhere in the scene of `node`.
template <class T>
bool AnyInScene(const Node& node) {
    // Walks the scene from its roots, which is costly; it is meant for single moments such as an
    // exit, not for each frame.
    for (const auto& root : node.GetScene().Roots())
        if (root->GetInChildren<T>()) return true;
    return false;
}

// Takes null, so the result of a search can be passed on unchecked.
template <class T>
void Hide(T* found) {
    if (found) found->node().SetActive(false);
}

}  // namespace

// A block's colliders may sit on child objects, so the owner is looked for upward from the
// collider's node.
BaseBlock* BaseBlock::Of(const Collider& collider) { return collider.node().GetInParent<BaseBlock>(); }

// Creation ----------------------------------------------------------------------------------------------------------

void BaseBlock::OnValidate() {
    if (!_blockServiceLocator) _blockServiceLocator = Get<BlockServiceLocator>();
    if (BlockServiceLocator* locator = _blockServiceLocator.Get()) locator->Fetch();
    // The flags decide which marker children show. Inactive ones are searched too, since a marker
    // switched off earlier must be found before it can be switched on.
    StarBlock(isStarBlock);
    if (TimingBomb* bomb = FirstInChildren<TimingBomb>(node(), true)) bomb->node().SetActive(isBombBlock);
    if (Scissors* scissors = FirstInChildren<Scissors>(node(), true)) scissors->node().SetActive(isScissorsBlock);
}

// The order of steps matters. The scale is set before ScaleOnLevelStarted takes it as its goal,
// the colliders are collected before they are stretched, and the stretch comes before the
// rounding.
void BaseBlock::OnCreate() {
    // An inner block keeps its place inside its outer block, which puts itself on the grid.
    const bool isInnerBlock = node().Parent() && node().Parent()->Get<BaseBlock>();
    // Halves go to the even neighbour: 2.4 becomes 2, 2.5 becomes 2 and 3.5 becomes 4.
    if (!isInnerBlock) node().SetPosition(Math::RoundHalfEven(node().Position()));
    layerMaskCheckTile = Layers::Mask("Tile");
    _blockServiceLocator = Get<BlockServiceLocator>();
    if (BlockServiceLocator* locator = _blockServiceLocator.Get()) locator->Fetch();
    _blockRigidBody = Get<Rigidbody>();
    SetUpPhysics();
    if (!isInnerBlock) {
        // The height is set after the rounding above, which would turn 1.3 into 1.
        Vec3 position = node().Position();
        position.y = kBlockHeight;
        node().SetPosition(position);
        node().SetLocalScale(Config().blockSize);
    }
    _tileSize = GamePersistentVariable::tileSize;
    // Taken once the height is set, because its y later serves as the height for drag targets and
    // snaps.
    _initialPosition = node().Position();
    CollectOwnColliders();
    for (size_t i = 0; i < _boxColliders.size(); ++i) {
        BoxCollider& box = *_boxColliders[i];
        box.size.z *= kDepthStretch;
        // Recorded after the stretch but before the rounding. A depth of 2 is kept as 2.6; at rest
        // the box is rounded to 3, and a drag shrinks it from 2.6 to 2.55.
        _boxColliderSize.push_back(box.size);
        box.material = kSlippery;
        box.isTrigger = false;
    }
    ScaleOnLevelStarted();
    InitInsideBlock();
    MoreLogicInAwake();
    StretchAndRoundColliders();
}

void BaseBlock::SetUpPhysics() {
    Rigidbody* body = _blockRigidBody.Get();
    if (!body) return;
    // Added to the constraints already on the body, not put in their place.
    body->constraints |= RigidbodyConstraints::FreezePositionY;
    // A resting block is kinematic, so a dragged neighbour cannot push it; BeginDrag lifts this
    // and Stop restores it.
    body->isKinematic = true;
    body->collisionDetection = CollisionDetection::Discrete;
}

// Takes colliders from the block and from direct children that hold nothing else. An inner block
// carries other components, so its colliders stay out and are not resized with this block's.
void BaseBlock::CollectOwnColliders() {
    auto take = [this](const Node& holder) {
        for (BoxCollider* box : holder.GetAll<BoxCollider>()) _boxColliders.emplace_back(box);
        for (CapsuleCollider* capsule : holder.GetAll<CapsuleCollider>()) _capsuleColliders.emplace_back(capsule);
    };
    take(node());
    for (const auto& child : node().Children())
        if (HoldsOnlyColliders(*child)) take(*child);
}

// The colliders sit on whole numbers, so that blocks on neighbouring tiles meet exactly.
void BaseBlock::StretchAndRoundColliders() {
    for (const auto& box : _boxColliders) {
        box->size = Math::RoundHalfEven(box->size);
        box->center = Math::RoundHalfEven(box->center);
    }
    for (const auto& capsule : _capsuleColliders) {
        capsule->radius = Math::RoundHalfEven(capsule->radius);
        capsule->height = Math::RoundHalfEven(capsule->height);
        capsule->center = Math::RoundHalfEven(capsule->center);
        capsule->material = kSlippery;
        // Capsules are recorded after rounding, unlike the boxes, so Stop can put these numbers
        // back as they are.
        _capsuleRadius.push_back(capsule->radius);
        _capsuleHeight.push_back(capsule->height);
    }
}

void BaseBlock::ScaleOnLevelStarted() {
    const Vec3 scale = node().LocalScale();
    // Hidden at zero scale until the tween runs. Each block fires the done event for itself, so a
    // listener hears it once per block.
    node().SetLocalScale(Vec3(0));
    _tweens.push_back(
        Tween::Scale(*this, scale, kScaleInSeconds).OnComplete([] { EventManager::DoFireBlockScaleAnimDone(); }));
}

// The inner block waits inside, without colliders, until this block has gone. It keeps its place in the board's
// plane: only its depth inside this block is set.
void BaseBlock::InitInsideBlock() {
    if (node().ChildCount() == 0) return;
    Node& first = node().Child(0);
    if (HoldsOnlyColliders(first)) return;
    // Applies to whatever the first child is, inner block or not, unless it holds only colliders.
    // Inactive children are included, as they are when EnableInsideBlock switches the colliders on
    // again.
    for (Collider* collider : first.GetAllInChildren<Collider>(true)) collider->SetEnabled(false);
    if (!first.Get<BaseBlock>()) return;
    // The outer block's thickness runs along its local z, so only that axis is overwritten.
    Vec3 local = first.LocalPosition();
    local.z = kInnerBlockDepth;
    first.SetLocalPosition(local);
}

void BaseBlock::OnEnable() {
    BlockSelectionInput::vacumnEvent += {this, &BaseBlock::HandleVacumn};
    EventManager::OnBlockTargetsShow += {this, &BaseBlock::HandleBlockTargetsShow};
    EventManager::OnBlockTargetsClose += {this, &BaseBlock::HandleBlockTargetsClose};
    EventManager::OnBlockDestoyByProjectile += {this, &BaseBlock::HandleBlockDestroyByProjectile};
    EventManager::OnProjectileHit += {this, &BaseBlock::HandleProjectileHit};
    // A lost projectile goes to the same handler as one that hits.
    BlockProjectile::lostEvent += {this, &BaseBlock::HandleProjectileHit};
}

// Takes back each subscription made in OnEnable; a new one there needs its counterpart here.
void BaseBlock::OnDisable() {
    BlockSelectionInput::vacumnEvent -= {this, &BaseBlock::HandleVacumn};
    EventManager::OnBlockTargetsShow -= {this, &BaseBlock::HandleBlockTargetsShow};
    EventManager::OnBlockTargetsClose -= {this, &BaseBlock::HandleBlockTargetsClose};
    EventManager::OnBlockDestoyByProjectile -= {this, &BaseBlock::HandleBlockDestroyByProjectile};
    EventManager::OnProjectileHit -= {this, &BaseBlock::HandleProjectileHit};
    BlockProjectile::lostEvent -= {this, &BaseBlock::HandleProjectileHit};
}

void BaseBlock::OnDestroy() {
    // The callbacks of these tweens and of the pending snap capture this block, so they are
    // stopped before it goes.
    CommonUtil::StopAllTweens(_tweens);
    _pendingSnap.Kill();
    MoreLogicOnDestroy();
}

// The overload with three arguments decides whether the magnet may take this block; the one with a
// point alone carries it out.
void BaseBlock::HandleVacumn(GameEnum::GameFaction faction, Vec3 point, Node* blockToIgnore) {
    Vacumn(faction, point, blockToIgnore);
}

void BaseBlock::HandleBlockDestroyByProjectile(BaseBlock* block) {
    // Cleared whichever block was struck, so the exit test in OnUpdate can run again; only the
    // struck block announces its exit.
    isRocketBoosterInUse = false;
    if (block == this) EventManager::DoFireBlockExitComplete(this);
}

// Each frame --------------------------------------------------------------------------------------------------------

void BaseBlock::OnUpdate() {
    // The exit is tested on each frame of a drag, so a block can leave without being released
    // first.
    if (blockProperty.IsMoving() && !blockProperty.IsDisintegrating() && !isRocketBoosterInUse) CheckDisintegration();
    if (_isSnapping) {
        // Snap only notes where the block belongs; the body is moved here, on the next update.
        if (Rigidbody* body = _blockRigidBody.Get()) body->MovePosition(_snapPosition);
        DisintegrateCheckAfterOneFrame();
        // Lowering the flag lets Move be heard again and ends the wait in Disintegrating.
        _isSnapping = false;
        EventManager::DoFireBlockSnapped(&node());
    }
    // The angle is per frame, not per second: at 6 degrees, 60 frames make a full turn.
    if (blockProperty.IsRotating()) node().RotateAround({0, 1, 0}, kSpinDegrees);
}

// Movement ----------------------------------------------------------------------------------------------------------

void BaseBlock::Move(Vec2 /*direction*/) {
    // Input is dropped while the block leaves or a snap waits to be applied. Otherwise a new drag
    // would compete for the block's position. The direction plays no part here; the call only
    // begins the drag.
    if (blockProperty.IsDisintegrating() || _isSnapping) return;
    if (!blockProperty.IsMoving()) BeginDrag();
}

void BaseBlock::Move(Vec3 target) {
    if (blockProperty.IsDisintegrating() || _isSnapping) return;
    if (!blockProperty.IsMoving()) BeginDrag();
    // The target's own height is ignored: (2, 5, 3) becomes (2, 1.3, 3) for a block created at
    // height 1.3.
    _targetPosition = {target.x, _initialPosition.y, target.z};
}

// Rounds the node's position directly, without the ray to the tiles and without the snapped event.
void BaseBlock::SpawnSnap() { node().SetPosition(Math::RoundHalfEven(node().Position())); }

void BaseBlock::TempDisableMovement() {
    _isLimitMovingSpeedOnNearObstacles = true;
    _tweens.push_back(
        Tween::DelayedCall(*this, kHeldBackSeconds, [this] { _isLimitMovingSpeedOnNearObstacles = false; }));
}

void BaseBlock::StopDisintegrating() {
    // The slide's tween is among these, so the block halts where it is.
    CommonUtil::StopAllTweens(_tweens);
    if (BlockMaterialPropertyBlock* look =
            _blockServiceLocator ? _blockServiceLocator->blockMaterialPropertyBlock.Get() : nullptr)
        look->StopDisintegrating();
    // With the flag down, Move and Stop are heeded again.
    blockProperty.SetDisintegrating(false);
}

void BaseBlock::BeginDrag() {
    Rigidbody* body = _blockRigidBody.Get();
    // Released from kinematic so that contacts can hold the block back while it is dragged.
    if (body) body->isKinematic = false;
    movePairedBlock.Invoke(InstanceId(node()), true);
    // The snap of a release just before belongs to the drag that ended; left to run, it would pin this one.
    _pendingSnap.Kill();
    _isSnapping = false;
    blockProperty.SetMoving(true);
    // Continuous detection keeps a fast drag from passing through a neighbour between two physics
    // steps. It costs more, so Stop returns to the discrete kind.
    if (body) body->collisionDetection = CollisionDetection::ContinuousDynamic;
    tutorialBlockMovedEvent.Invoke();
    for (size_t i = 0; i < _boxColliders.size(); ++i) {
        // Always worked out from the recorded size, so repeated drags do not shrink the box
        // further each time.
        _boxColliders[i]->size = _boxColliderSize[i] - Vec3(kDragBoxShrink);
        // The roles swap during a drag: the boxes only detect overlaps while the narrower
        // capsules, solid now, meet the neighbours. Stop swaps them back.
        _boxColliders[i]->isTrigger = true;
    }
    for (size_t i = 0; i < _capsuleColliders.size(); ++i) {
        _capsuleColliders[i]->radius = _capsuleRadius[i] - kDragCapsuleShrink;
        _capsuleColliders[i]->height = _capsuleHeight[i] - kDragCapsuleShrink;
        _capsuleColliders[i]->isTrigger = false;
    }
}

void BaseBlock::Stop() {
    // Once the exit has begun, a release must not schedule a snap or reset the colliders under the
    // slide.
    if (blockProperty.IsDisintegrating()) return;
    Rigidbody* body = _blockRigidBody.Get();
    if (body) body->isKinematic = true;
    movePairedBlock.Invoke(InstanceId(node()), false);
    // Only one snap may wait at a time, so an earlier release's is dropped before the new one is
    // scheduled.
    _pendingSnap.Kill();
    _pendingSnap = Tween::DelayedCall(
        *this, kSnapDelay, [this] { Snap(); }, true);
    // Ends the exit test on each frame; the next test comes after the snap has been applied.
    blockProperty.SetMoving(false);
    for (size_t i = 0; i < _boxColliders.size(); ++i) {
        // Rounds the recorded size, which gives the same box that StretchAndRoundColliders made:
        // 2.6 becomes 3 again.
        _boxColliders[i]->size = Math::RoundHalfEven(_boxColliderSize[i]);
        _boxColliders[i]->isTrigger = false;
    }
    // Back to the designed size, whether or not a drag shrank them: a tap must not swell the block.
    for (size_t i = 0; i < _capsuleColliders.size(); ++i) {
        _capsuleColliders[i]->radius = _capsuleRadius[i];
        _capsuleColliders[i]->height = _capsuleHeight[i];
        _capsuleColliders[i]->isTrigger = true;
    }
    if (body) body->collisionDetection = CollisionDetection::Discrete;
}

void BaseBlock::Snap() {
    const Vec3 position = node().Position();
    // The ray goes down from the block's centre and hits only the tile layer. When no tile lies
    // below, _isSnapping is not raised, so OnUpdate has nothing to apply.
    if (const auto hit = Physics::Raycast(position, {0, -1, 0}, kSnapRayLength, layerMaskCheckTile)) {
        const Vec3 tile = hit->collider->node().Position();
        const float pitch = GamePersistentVariable::tileDistance;
        // An even-length block's centre lies on a seam between two tiles, and the ray finds one of the two: the
        // seam is half a pitch from it toward the block's centre, whatever the length. An odd length keeps to the tile.
        auto offset = [pitch](float tileAxis, float blockAxis) {
            return pitch * (tileAxis > blockAxis ? -0.5f : 0.5f);
        };
        // With a pitch of 2 and a tile at x = 4, an even-length block centred at 4.7 goes to 5 and
        // one at 3.3 goes to 3, while an odd length goes to 4. The two axes are settled apart, so
        // a block of 2 by 3 tiles takes a seam on x and a tile on z.
        _snapPosition = tile;
        _snapPosition.x += offset(tile.x, position.x);
        _snapPosition.z += offset(tile.z, position.z);
        if (blockProperty.NumTileX() % 2 == 1) _snapPosition.x = tile.x;
        if (blockProperty.NumTileZ() % 2 == 1) _snapPosition.z = tile.z;
        _snapPosition.y = _initialPosition.y;
        if (Rigidbody* body = _blockRigidBody.Get()) body->isKinematic = true;
        // Hands the position over to OnUpdate; until it is applied, Move ignores input.
        _isSnapping = true;
    }
    _snapPosition = Math::RoundHalfEven(_snapPosition);
}

// The exit ----------------------------------------------------------------------------------------------------------

bool BaseBlock::CheckDisintegration() {
    // Returns whether an exit was found; without a tester the block never leaves this way.
    BlockCollider* tester = _blockServiceLocator ? _blockServiceLocator->blockCollider.Get() : nullptr;
    if (!tester) return false;
    const Vec3 position = node().Position();
    // Tests the side of the board's origin that the block is on, x first. At x = 3, z = -2 it
    // looks right, then left if the block allows both, then toward negative z; the first success
    // ends the search. A coordinate of exactly 0 counts as negative.
    const Vec3 side(position.x > 0 ? 1.f : -1.f, 0, 0);
    bool leaving = tester->CheckDisintegration(side, 0);
    if (!leaving && blockProperty.isCheckDisintegrationBothRightLeft) leaving = tester->CheckDisintegration(-side, 0);
    if (!leaving) leaving = tester->CheckDisintegration(Vec3(0, 0, position.z > 0 ? 1.f : -1.f), 0);
    return leaving;
}

// OnUpdate tests only a block in motion, so one that has just been snapped needs this look of its
// own.
void BaseBlock::DisintegrateCheckAfterOneFrame() { Routines::Start(*this, CheckAfterFrames()); }

Routine BaseBlock::CheckAfterFrames() {
    // The snap is applied in the physics of the next frame; the test looks from where the block then stands.
    for (int i = 0; i < 3; ++i) co_await EndOfFrame();
    CheckDisintegration();
}

void BaseBlock::Disintegrate(Direction direction) { Routines::Start(*this, Disintegrating(direction)); }

Routine BaseBlock::Disintegrating(Direction direction) {
    // Turns away a second call before it can fire the exit event again. The flag is raised below
    // before the first wait, so no other call slips in between.
    if (blockProperty.IsDisintegrating()) co_return;
    EventManager::DoFireBlockExit(this);
    BlockMaterialPropertyBlock* look =
        _blockServiceLocator ? _blockServiceLocator->blockMaterialPropertyBlock.Get() : nullptr;
    // Stopped before the outline is disabled, so that a running tween cannot bring it back.
    if (look) CommonUtil::StopAllTweens(look->OutlineTweens());
    Snap();
    if (look) look->DisableOutline();
    blockProperty.SetMoving(false);
    blockProperty.SetDisintegrating(true);
    if (_isSnapping) {
        // OnUpdate lowers the flag when it applies the snap. SlideOut reads the position after
        // that, so the slide and its mask start from the tile and not from where the drag ended.
        auto snapped = Until([this] { return !_isSnapping; });
        co_await snapped;
    }
    blockProperty.SetReadyTriggerDisintegrateFx(true);
    disintegrateBlockEvent.Invoke();
    PlayExitHaptics();
    SoundsController::PlaySound(SoundType::BreakObjectSound);
    SlideOut(direction);
    if (look) look->Disintegrate(direction);
    // Announced halfway through the slide, so listeners must not take the block to be out of sight
    // yet.
    Tween::DelayedCall(
        *this, kExitCompleteShare * GameGeneralConfiguration::DISINTEGRATION_TIME,
        [this] { EventManager::DoFireBlockExitComplete(this); }, true);
    // Runs while child 0 is still in place, since the arrow is looked for there; the steps that
    // follow take children off the block.
    FadeArrow();
    DisableShadow();
    EnableInsideBlock();
    UnlockKey();
    UseElement();
    DisableStars();
    DisableBomb();
    UnlockScissor();
}

void BaseBlock::PlayExitHaptics() {
    // The first beat comes at once and the loop adds the rest: 3 beats with a delay of 0.1 fall at
    // 0, 0.1 and 0.2 seconds.
    MediumHaptic();
    for (int beat = 1; beat < Config().hapticsBeats; ++beat)
        Tween::DelayedCall(*this, Config().hapticDelay * float(beat), &BaseBlock::MediumHaptic, true);
}

// The block slides one tile further than its own length, clipped at the gate as it goes.
void BaseBlock::SlideOut(Direction direction) {
    BlockMaterialPropertyBlock* look =
        _blockServiceLocator ? _blockServiceLocator->blockMaterialPropertyBlock.Get() : nullptr;
    const Vec3 position = node().Position();
    const bool alongX = direction == Direction::Right || direction == Direction::Left;
    // With tiles of 2, a block 3 long travels (3 + 1) * 2 = 8. Going left from x = 1 it ends at
    // -7, and its mask stands half the travel out, at -3.
    const float travel = _tileSize * float((alongX ? blockProperty.NumTileX() : blockProperty.NumTileZ()) + 1);
    const float seconds = GameGeneralConfiguration::DISINTEGRATION_TIME;
    switch (direction) {
        case Direction::Right:
            if (look) look->SetMaskingRight(position.x + travel * DISINTEGRATION_OFFSET);
            // Kept in _tweens so that StopDisintegrating can halt the slide.
            _tweens.push_back(Tween::PositionX(*this, position.x + travel, seconds));
            break;
        case Direction::Left:
            if (look) look->SetMaskingLeft(position.x - travel * 0.5f);
            _tweens.push_back(Tween::PositionX(*this, position.x - travel, seconds));
            break;
        case Direction::Up:
            if (look) look->SetMaskingTop(position.z + travel * 0.5f);
            _tweens.push_back(Tween::PositionZ(*this, position.z + travel, seconds));
            break;
        case Direction::Down:
            if (look) look->SetMaskingBottom(position.z - travel * 0.5f);
            _tweens.push_back(Tween::PositionZ(*this, position.z - travel, seconds));
            break;
    }
}

void BaseBlock::FadeArrow() {
    // Needs an arrow in the block's tree and one on child 0 itself. The one found first is faded,
    // and both are hidden at the end; with either missing, or no renderer, nothing happens.
    ArrowMaterialPropertyBlock* arrow = node().GetInChildren<ArrowMaterialPropertyBlock>();
    if (!arrow || node().ChildCount() == 0) return;
    ArrowMaterialPropertyBlock* firstChildArrow = node().Child(0).Get<ArrowMaterialPropertyBlock>();
    MeshRenderer* renderer = arrow->Get<MeshRenderer>();
    if (!firstChildArrow || !renderer) return;
    Material& material = renderer->OwnMaterial();
    // Owned by the arrow and not by the block. The handles are checked at the end because either
    // arrow may be gone by then.
    Tween::Virtual(*arrow, kArrowAlpha, 0, kArrowFadeSeconds, [&material](float alpha) {
        material.SetFloat("_Alpha", alpha);
    }).OnComplete([found = Handle(arrow), first = Handle(firstChildArrow)] {
        if (found) found->node().SetActive(false);
        if (first) first->node().SetActive(false);
    });
}

// For other parts of the game ---------------------------------------------------------------------------------------

void BaseBlock::Break() {
    BoosterHammer* hammer = CustomPooling::SpawnHammer();
    if (!hammer) {
        // Nothing to swing: the strike lands at once, and its end gives the input back.
        BreakApart();
        EventManager::DoFireBreakObject();
        return;
    }
    // The strike lands later, when the block or the hammer may no longer exist, so the callback
    // holds handles and checks each.
    hammer->HitTarget(node(), [block = Handle<BaseBlock>(this), model = Handle<BoosterHammer>(hammer)] {
        if (block) block->BreakApart();
        if (model) CustomPooling::Despawn(*model);
    });
}

void BaseBlock::BreakApart() {
    // A bomb takes the blow in the block's place: the block stays on the board, no exit is
    // announced, and a further strike is needed to break it.
    if (isBombBlock) return LoseBomb();
    // What it carries goes out before the block is hidden: scissors are only found on a block still in view.
    UnlockKey();
    UnlockScissor();
    node().SetActive(false);
    blockProperty.SetDone(true);
    blockCompletedEvent.Invoke();
    EventManager::DoFireBlockExitComplete(this);
    EventManager::DoFireBlockBreak(this);
    // Moves the inner block out to the hidden block's parent, so it is not kept out of view along
    // with it.
    EnableInsideBlock();
}

void BaseBlock::Vacumn(GameEnum::GameFaction faction, Vec3 point, Node* blockToIgnore) {
    if (blockProperty.IsRotating()) return;
    if (IsDoubleBlock() && _isOnObstacleTile) return;
    if (const auto* frozen = Get<FreezeBlock>(); frozen && frozen->IsFreeze()) return;
    if (const auto* locked = Get<LockedBlock>(); locked && locked->IsLocked()) return;
    if (IsTiedBlock()) return;
    // InitInsideBlock switches off an inner block's colliders, so this test keeps the magnet from
    // pulling a block still inside another.
    for (const auto& box : _boxColliders)
        if (box && !box->Enabled()) return;
    // The colour must match, and the block named by the caller is passed over.
    if (faction == Faction() && blockToIgnore != &node()) Vacumn(point);
}

void BaseBlock::Vacumn(Vec3 point) {
    // As with the hammer, the magnet takes only the bomb and leaves the block.
    if (isBombBlock) return LoseBomb();
    EventManager::DoFireBlockVacuum(this);
    EventManager::DoFireBlockExit(this);
    // What the block carries is let out before the shrinking starts. The inner block takes this
    // block's current scale as its goal, and children left here would shrink to nothing with it.
    EnableInsideBlock();
    UnlockKey();
    UnlockScissor();
    if (BlockMaterialPropertyBlock* look =
            _blockServiceLocator ? _blockServiceLocator->blockMaterialPropertyBlock.Get() : nullptr)
        look->ShowOutline(true);
    _tweens.push_back(Tween::Scale(*this, 0.f, kVacuumSeconds));
    // The block counts as done only when the pull ends, half a second after its exit was
    // announced.
    _tweens.push_back(Tween::Position(*this, point, kVacuumSeconds).OnComplete([this] {
        node().SetActive(false);
        blockProperty.SetDone(true);
        blockCompletedEvent.Invoke();
    }));
}

// With the flag down, the next strike or pull takes the block itself.
void BaseBlock::LoseBomb() {
    Hide(FirstInChildren<TimingBomb>(node()));
    isBombBlock = false;
}

// Only child 0 can be the inner block; InitInsideBlock and EnableInsideBlock rely on the same
// place.
bool BaseBlock::IsDoubleBlock() const { return node().ChildCount() > 0 && node().Child(0).Get<BaseBlock>(); }

// Carrying the component is not enough: the block must still be tied.
bool BaseBlock::IsTiedBlock() const {
    const auto* tied = Get<TiedBlock>();
    return tied && tied->IsTied();
}

void BaseBlock::EnableInsideBlock() {
    if (!IsDoubleBlock()) return;
    Node& inner = node().Child(0);
    // Done before the growth, so that both blocks' local scales are measured under the same
    // parent. It also ends this block's hold on the inner one, which a later call will not find
    // here.
    inner.SetParent(node().Parent());
    auto* innerFilter = inner.Get<MeshFilter>();
    // The inner block takes over the outer one's mesh, so it appears in the same shape.
    if (const auto* filter = Get<MeshFilter>(); innerFilter && filter) innerFilter->mesh = filter->mesh;
    if (auto* split = inner.Get<BlockSplit>()) {
        split->SetEnabled(true);
        if (auto* targets = inner.GetInChildren<BlockTilesContainer>(true)) targets->SetEnabled(true);
    }
    // The colliders come on only at full size, so the inner block cannot be hit or picked while it
    // grows. The handle covers its being destroyed in that time.
    Tween::Scale(inner, node().LocalScale(), kInnerGrowSeconds).OnComplete([released = Handle<Node>(inner)] {
        if (!released) return;
        for (Collider* collider : released->GetAllInChildren<Collider>(true)) collider->SetEnabled(true);
    });
}

void BaseBlock::UnlockKey() {
    // With no active lock in the scene the key has nowhere to go and stays on the block, but it is
    // unlocked all the same.
    const bool anyLock = AnyInScene<LockedBlock>(node());
    std::vector<Handle<Key>> keys;
    for (const auto& child : node().Children())
        if (Key* key = child->Get<Key>()) keys.emplace_back(key);
    // Collected first: moving a key off the block changes its children.
    for (const Handle<Key>& key : keys) {
        if (!key) continue;
        if (anyLock) key->node().SetParent(node().Parent());
        key->Unlock();
    }
}

void BaseBlock::UnlockScissor() {
    const bool anyTied = AnyInScene<TiedBlock>(node());
    if (node().ChildCount() == 0) return;
    // Finds active scissors only, so a block without visible ones ends here.
    Scissors* scissors = FirstInChildren<Scissors>(node());
    if (!scissors) return;
    // Moved off the block while something is still tied, so that hiding the block does not hide
    // the scissors at work.
    if (anyTied) scissors->node().SetParent(node().Parent());
    scissors->Use();
}

// Scissors are let go by UnlockScissor; any other element is moved off the block and used here.
void BaseBlock::UseElement() {
    for (int i = 0; i < node().ChildCount(); ++i) {
        BaseElement* element = node().Child(i).Get<BaseElement>();
        if (!element) continue;
        if (dynamic_cast<Scissors*>(element)) break;
        element->node().SetParent(node().Parent());
        element->Use();
        // Moving the element off shifts the later children down by one. If it was child 1, the
        // former child 2 is now child 1, so the index steps back to avoid skipping it.
        --i;
    }
}

void BaseBlock::ScissorBlock(GameEnum::GameFaction faction, bool isSingleUse) {
    Scissors* scissors = FirstInChildren<Scissors>(node(), true);
    if (!scissors) return;
    // The faction is stored before the update that is to show it. Visibility follows
    // isScissorsBlock, so that flag must be set before this call.
    scissors->faction = faction;
    scissors->UpdateScissorFaction();
    scissors->isSingleUse = isSingleUse;
    scissors->node().SetActive(isScissorsBlock);
}

void BaseBlock::DisableShadow() { Hide(FirstInChildren<FakeShadow>(node())); }

void BaseBlock::DisableStars() { Hide(FirstInChildren<BlockStars>(node())); }

// Hides the bomb but leaves isBombBlock as it is, unlike LoseBomb.
void BaseBlock::DisableBomb() { Hide(FirstInChildren<TimingBomb>(node())); }

void BaseBlock::StarBlock(bool state) {
    // Searches inactive children as well, since stars that were hidden must be found to be shown
    // again.
    if (BlockStars* stars = FirstInChildren<BlockStars>(node(), true)) stars->node().SetActive(state);
}

void BaseBlock::MediumHaptic() {
    // The setting is read at each beat, so turning vibration off also silences beats already
    // scheduled.
    if (GamePersistentVariable::IsVibrate) HapticImpact::MediumHapticImpact();
}

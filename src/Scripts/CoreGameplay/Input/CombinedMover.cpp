/*
 * Carries a group of joined blocks from level building to its break-up. GenerateColliders copies
 * the members' colliders onto the group, and OnStart then rounds those copies and remembers the
 * capsule sizes, so a collider added after OnStart gets neither the rounding nor the drag
 * shrinking. Selection and release go through SetShapesForDrag, and a release ends in Snap. A
 * member's exit arrives as an event and either takes that one entry out of `blockData` or
 * dissolves the whole group; both ways use InitBlock to make a member playable on its own.
 */
#include "Scripts/CoreGameplay/Input/CombinedMover.h"

#include <algorithm>
#include <cmath>

#include "Features/Rocket/BlockTile.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Haptics/HapticImpact.h"
#include "Kit/Sounds/SoundsController.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Input/FingerDragBody.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/MeshOutline.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Input/BlockKinematicSelectable.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserData.h"

namespace {

// The ray goes straight down from the group's position and looks this far for a tile; with none in
// reach, the group stays where it was let go.
constexpr float kSnapRayLength = 5;
// A glue piece's burst rises this far above it and is gone after this long.
constexpr float kGlueBurstLift = 3;
constexpr float kGlueBurstSeconds = 1.5f;
// The last member is set free this long after the one before it left (real seconds).
constexpr float kLastMemberDelay = 1;
// While dragged, the capsules shrink as a block's do, so that the group fits a way of exactly its width.
constexpr float kDragCapsuleShrink = 0.15f;

// With Minimum combining, the lower value of a touching pair counts, so these zeros hold whatever
// material the other collider has.
const PhysicsMaterial kSlippery{0, 0, 0, PhysicsCombine::Minimum, PhysicsCombine::Minimum};

// Empty handles are passed over, so a list may hold entries for parts that were not found.
template <class T>
void SetAllEnabled(const std::vector<Handle<T>>& components, bool enabled) {
    for (const auto& component : components)
        if (component) component->SetEnabled(enabled);
}

}  // namespace

// Paired with OnDisable: each subscription made here is taken back there, so a disabled group
// hears neither block exits nor mode changes.
void CombinedMover::OnEnable() {
    EventManager::OnBlockExit += {this, &CombinedMover::HandleBlockExit};
    EventManager::OnInputChange += {this, &CombinedMover::HandleInputChange};
}

// This override replaces the base version, so the base's own handling has to be called by hand.
void CombinedMover::OnDisable() {
    FingerSelectable::OnDisable();
    EventManager::OnBlockExit -= {this, &CombinedMover::HandleBlockExit};
    EventManager::OnInputChange -= {this, &CombinedMover::HandleInputChange};
}

void CombinedMover::OnStart() {
    _blockOutlines.clear();
    // A member without a block still adds an empty entry, which SetAllEnabled skips.
    for (const BlockData& member : blockData)
        _blockOutlines.emplace_back(member.baseBlock ? member.baseBlock->Get<MeshOutline>() : nullptr);
    // Whole units, with ties going to the even number: a side of 1.9 becomes 2, 2.5 also becomes
    // 2, and 3.5 becomes 4.
    for (BoxCollider* box : node().GetAll<BoxCollider>()) {
        box->size = Math::RoundHalfEven(box->size);
        box->center = Math::RoundHalfEven(box->center);
        box->material = kSlippery;
        _boxColliders.emplace_back(box);
    }
    // The three capsule lists are filled together, so one index means the same capsule in each;
    // SetShapesForDrag depends on that.
    for (CapsuleCollider* capsule : node().GetAll<CapsuleCollider>()) {
        capsule->radius = Math::RoundHalfEven(capsule->radius);
        capsule->height = Math::RoundHalfEven(capsule->height);
        capsule->center = Math::RoundHalfEven(capsule->center);
        capsule->material = kSlippery;
        _capsuleColliders.emplace_back(capsule);
        _capsuleRadius.push_back(capsule->radius);
        _capsuleHeight.push_back(capsule->height);
    }
    // Only the height is used later: Snap puts the group back at this y, whatever the drag did to
    // it.
    _initialPosition = node().Position();
    layerMaskCheckTile = Layers::Mask("Tile");
    _blockRigidBody = Get<Rigidbody>();
    if (Rigidbody* body = _blockRigidBody.Get()) body->collisionDetection = CollisionDetection::Discrete;
}

// Touches reach the group while blocks are dragged, and single members while a booster picks its target.
bool CombinedMover::IsPartOfShape(const Collider& collider) {
    return collider.node().Layer() != Layers::ByName(BlockTile::kLayer);
}

// The group's colliders and the members' own are switched in opposition: any announced mode other
// than Select turns the group's off and the members' on. Colliders that IsPartOfShape rejects keep
// their state.
void CombinedMover::HandleInputChange(GameEnum::InputMode mode) {
    const bool select = mode == GameEnum::InputMode::Select;
    for (Collider* collider : node().GetAll<Collider>()) collider->SetEnabled(select);
    for (const BlockData& member : blockData)
        if (member.baseBlock)
            for (Collider* collider : member.baseBlock->node().GetAllInChildren<Collider>(true))
                if (IsPartOfShape(*collider)) collider->SetEnabled(!select);
}

// Both selecting and releasing call this. The flag goes up before the event fires, so a listener
// that leads back here finds the level already started and it is not reported twice.
void CombinedMover::StartLevelOnFirstTouch() {
    if (GamePersistentVariable::isLevelDirty) return;
    GamePersistentVariable::isLevelDirty = true;
    AnalyticsManager::LogLevelStartEvent(UserData::CurrentLevel());
    EventManager::DoFireStartLevel();
}

void CombinedMover::SetMembersMoving(bool moving) {
    for (const BlockData& member : blockData)
        if (member.baseBlock) member.baseBlock->blockProperty.SetMoving(moving);
}

void CombinedMover::SetOutlines(bool shown) { SetAllEnabled(_blockOutlines, shown); }

// Swaps which copies are solid: during a drag the boxes are triggers and the capsules collide, and
// at rest it is the other way round.
void CombinedMover::SetShapesForDrag(bool dragging) {
    for (const BlockData& member : blockData) {
        for (const auto& box : member.boxColliders)
            if (box) box->isTrigger = dragging;
        for (const auto& capsule : member.capsuleColliders)
            if (capsule) capsule->isTrigger = !dragging;
    }
    // Sizes are worked out from the stored values, not the current ones, so repeated calls cannot
    // shrink a capsule further: a stored radius of 1 gives 0.85 on every drag and 1 again after
    // it.
    for (size_t i = 0; i < _capsuleColliders.size(); ++i) {
        if (!_capsuleColliders[i]) continue;
        _capsuleColliders[i]->radius = _capsuleRadius[i] - (dragging ? kDragCapsuleShrink : 0);
        _capsuleColliders[i]->height = _capsuleHeight[i] - (dragging ? kDragCapsuleShrink : 0);
    }
    // Continuous detection sweeps the body along its path, so a fast drag does not jump through a
    // wall between two physics steps; at rest the cheaper mode is enough.
    if (Rigidbody* body = _blockRigidBody.Get())
        body->collisionDetection = dragging ? CollisionDetection::ContinuousDynamic : CollisionDetection::Discrete;
}

// The moving flags, outlines and drag shapes switched on here are switched back in OnDeselected,
// so a new switch needs its counterpart there.
void CombinedMover::OnSelected(int /*fingerId*/) {
    StartLevelOnFirstTouch();
    SetMembersMoving(true);
    SetOutlines(true);
    SetShapesForDrag(true);
    if (GamePersistentVariable::IsVibrate) HapticImpact::LowHapticImpact();
    EventManager::DoFireBlockSelected(&node());
}

void CombinedMover::OnDeselected() {
    SoundsController::PlaySound(SoundType::BlockDrop);
    StartLevelOnFirstTouch();
    SetMembersMoving(false);
    SetOutlines(false);
    SetShapesForDrag(false);
    if (GamePersistentVariable::IsVibrate) HapticImpact::LowHapticImpact();
    // A group dissolved by its root's exit is not snapped again, as InitBlock has already snapped
    // its members one by one.
    if (!_isCombinedBlocksRemoved) Snap();
}

void CombinedMover::Snap() {
    const Vec3 position = node().Position();
    if (const auto hit = Physics::Raycast(position, {0, -1, 0}, kSnapRayLength, layerMaskCheckTile)) {
        const Vec3 tile = hit->collider->node().Position();
        const float pitch = GamePersistentVariable::tileDistance;
        // An even footprint's centre lies on the seam half a pitch from the tile found, toward the group's centre.
        auto along = [pitch](int tiles, float tileAxis, float groupAxis) {
            // An odd footprint has a tile under its centre, so it takes that tile's own
            // coordinate.
            if (tiles % 2 == 1) return tileAxis;
            // With a pitch of 2.02, a tile at 4.04 and the group at 4.9, the seam is 4.04 + 1.01 =
            // 5.05, rounded to 5; with the group at 3.5 it is 3.03, rounded to 3. Equal
            // coordinates count as the plus side.
            return tileAxis + (tileAxis > groupAxis ? -1.f : 1.f) * pitch * 0.5f;
        };
        // On whole numbers, as every block stands: the pitch is a little over a tile, and an even footprint would
        // otherwise end up a fraction off the grid, overlapping its neighbours.
        _snapPosition = {Math::RoundHalfEven(along(numTileX, tile.x, position.x)), _initialPosition.y,
                         Math::RoundHalfEven(along(numTileZ, tile.z, position.z))};
        node().SetPosition(_snapPosition);
    }
    EventManager::DoFireBlockSnapped(&node());
}

// Members ---------------------------------------------------------------------------------------------------------

void CombinedMover::HandleBlockExit(BaseBlock* block) {
    // The event reports the exit of blocks outside this group too; those are not found in the list
    // and are ignored.
    const auto leaving = std::find_if(blockData.begin(), blockData.end(),
                                      [block](const BlockData& member) { return member.baseBlock == block; });
    if (leaving == blockData.end()) return;
    // The selection is dropped while the member list is still whole, before any entry is changed
    // or erased.
    FingerSelectable::DeselectAll();
    InitBlock(*leaving);
    BreakGlue(*leaving);
    // The root's exit skips the erase below: CombinedBlocksRemoved walks the full list, the root
    // included.
    if (leaving->root) {
        CombinedBlocksRemoved();
        _isCombinedBlocksRemoved = true;
        return;
    }
    // The group gives up the copies that stood for this member, or it would keep colliding with a
    // shape that is no longer there. This comes before the erase, which drops the only per-member
    // record of them.
    for (const auto& capsule : leaving->capsuleColliders)
        if (capsule) Destroy(*capsule);
    for (const auto& box : leaving->boxColliders)
        if (box) Destroy(*box);
    // Erasing invalidates `leaving`, so nothing below may use it.
    blockData.erase(leaving);
    // In a group of three, the first exit leaves two and the group plays on; the second leaves one
    // and starts the delay.
    if (blockData.size() == 1)
        Tween::DelayedCall(
            *this, kLastMemberDelay, [this] { ReleaseLastMember(); }, true);
}

// Makes a member an ordinary block: its colliders come on, it snaps by itself, and its own drag
// and selection parts take the finger again. The moving flag is cleared for the whole group, not
// just for this member.
void CombinedMover::InitBlock(BlockData& member) {
    BaseBlock* block = member.baseBlock.Get();
    if (!block) return;
    for (Collider* collider : block->node().GetAllInChildren<Collider>(true)) collider->SetEnabled(true);
    SetMembersMoving(false);
    block->Snap();
    if (auto* drag = block->Get<FingerDragBody>()) drag->SetEnabled(true);
    if (auto* selectable = block->Get<BlockKinematicSelectable>()) selectable->SetEnabled(true);
}

void CombinedMover::BreakGlue(BlockData& member) {
    for (const auto& piece : member.stickyObjects) {
        if (!piece) continue;
        // Without a burst template the glue still goes, only with no effect.
        if (stickBreakFx) {
            // The burst gets no parent, so it can play on after the group is switched off or
            // destroyed.
            Node& burst = SceneManager::Instantiate(stickBreakFx, nullptr, "glue burst");
            burst.SetPosition(piece->Position() + Vec3(0, kGlueBurstLift, 0));
            Destroy(burst, kGlueBurstSeconds);
        }
        Destroy(*piece);
    }
}

void CombinedMover::ReleaseLastMember() {
    // The list is empty when the last member left the board during the delay.
    if (blockData.empty()) return;
    // The member moves up to the group's parent first; as a child it would be destroyed along with
    // the group's node.
    if (BaseBlock* last = blockData.front().baseBlock.Get()) last->node().SetParent(node().Parent());
    InitBlock(blockData.front());
    Destroy(node());
}

// Frees the members when the root leaves. Unlike RemoveCombinedBlocksLinks it destroys no glue
// pieces; HandleBlockExit has already broken the root's.
void CombinedMover::CombinedBlocksRemoved() {
    for (BlockData& member : blockData) {
        // Reparenting comes before the group's node is switched off, or the members would go
        // inactive with it.
        if (BaseBlock* block = member.baseBlock.Get()) block->node().SetParent(node().Parent());
        InitBlock(member);
    }
    SetOutlines(false);
    node().SetActive(false);
}

// IsCombinedBlockRemoved stays false on this way out, since only a root's exit sets it.
void CombinedMover::RemoveCombinedBlocksLinks() {
    for (BlockData& member : blockData) {
        if (BaseBlock* block = member.baseBlock.Get()) block->node().SetParent(node().Parent());
        InitBlock(member);
        BreakGlue(member);
    }
    SetOutlines(false);
    node().SetActive(false);
}

// Level building --------------------------------------------------------------------------------------------------

namespace {

// The size along each of the group's axes of a box of `size` turned by `rotation` and scaled by `scale`.
Vec3 SizeInAxes(Vec3 size, Vec3 scale, Quat rotation, const Node& group) {
    const Vec3 axes[3] = {group.Right(), group.Up(), group.Forward()};
    Vec3 result(0);
    for (int a = 0; a < 3; ++a)
        for (int i = 0; i < 3; ++i) {
            Vec3 unit(0);
            unit[i] = 1;
            // Adds up what each side of the box covers along this axis: a 1 x 2 x 4 box turned 90
            // degrees about up gives 4 x 2 x 1. At 45 degrees a 2 x 2 base gives about 2.83 each
            // way, the box that encloses it.
            result[a] += size[i] * scale[i] * std::abs(glm::dot(rotation * unit, axes[a]));
        }
    return result;
}

// Returns 0 for right, 1 for up and 2 for forward, the numbering a capsule's direction uses. The
// sign is dropped because a capsule is the same from either end; a tie for the largest gives 2.
int BestAlignedAxis(Vec3 axis, const Node& group) {
    const float x = std::abs(glm::dot(axis, group.Right())), y = std::abs(glm::dot(axis, group.Up())),
                z = std::abs(glm::dot(axis, group.Forward()));
    if (x > y && x > z) return 0;
    return y > x && y > z ? 1 : 2;
}

}  // namespace

void CombinedMover::GenerateColliders() {
    if (blockData.empty()) return Log::Warning("No BlockData entries assigned.");
    for (BlockData& member : blockData) {
        if (!member.baseBlock) {
            Log::Warning("Missing baseBlock in BlockData entry. Skipping.");
            continue;
        }
        // Clearing drops only the handles: copies from an earlier run stay on the node until
        // RemoveColliders takes them off, so call that before generating again.
        member.boxColliders.clear();
        member.capsuleColliders.clear();
        for (Collider* source : member.baseBlock->node().GetAllInChildren<Collider>(true)) {
            if (!IsPartOfShape(*source)) continue;
            // A collider on the group's own node is a copy, not a source, and must not be copied
            // again.
            if (&source->node() == &node()) continue;
            const Node& from = source->node();
            if (const auto* box = dynamic_cast<const BoxCollider*>(source)) {
                auto& copy = node().Add<BoxCollider>();
                // The centre goes through world space, so the source's offset, turn and scale all
                // count.
                copy.center = node().InverseTransformPoint(from.TransformPoint(box->center));
                copy.size = SizeInAxes(box->size, from.LossyScale(), from.Rotation(), node());
                member.boxColliders.emplace_back(copy);
            } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(source)) {
                // The direction is used as an index into the scale below, so it is kept within 0
                // to 2.
                const int direction = std::clamp(capsule->direction, 0, 2);
                const Vec3 scale = from.LossyScale();
                const Vec3 axis = direction == 0 ? from.Right() : direction == 1 ? from.Up() : from.Forward();
                auto& copy = node().Add<CapsuleCollider>();
                copy.center = node().InverseTransformPoint(from.TransformPoint(capsule->center));
                copy.direction = BestAlignedAxis(axis, node());
                copy.height = capsule->height * std::abs(scale[direction]);
                // A capsule's cross-section is round, so the larger of the two cross scales wins:
                // along y with scale (2, 1, 3), a radius of 0.5 becomes 1.5, while the height
                // keeps its scale of 1.
                copy.radius = capsule->radius *
                              std::max(std::abs(scale[(direction + 1) % 3]), std::abs(scale[(direction + 2) % 3]));
                // Capsules begin as triggers, the state SetShapesForDrag gives them at rest.
                copy.isTrigger = true;
                member.capsuleColliders.emplace_back(copy);
            }
        }
    }
    Log::Info("Copied colliders for all BlockData entries.");
}

void CombinedMover::RemoveColliders() {
    for (Collider* collider : node().GetAll<Collider>()) Destroy(*collider);
}

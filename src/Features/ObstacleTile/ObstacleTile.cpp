/*
 * Raises and lowers a coloured barrier as blocks are picked up, dropped and removed. A selection
 * is answered at once from the held block's colour, while the other events schedule a short look
 * at the box over the tile, and its result decides. currentBlock carries the find of the last look
 * into the next selection, where it keeps the tile flat under its own block. The look after a snap
 * is held in detectBlockTween so that a new pick-up can cancel it.
 */
#include "Features/ObstacleTile/ObstacleTile.h"

#include "Kit/Events/BlockEvents.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/BlendShapeRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Input/CombinedMover.h"
#include "Scripts/CoreGameplay/SpecialElements/FreezeBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/LockedBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/TiedBlock.h"
#include "Scripts/CoreGameplay/Visuals/ObstacleTileMaterialPropertyBlock.h"

namespace {

// The look's middle stands this far over the tile.
constexpr float kLookLift = 0.5f;

// A frozen, locked or tied block does not move, so picking it up changes nothing on the board.
bool IsHeldBack(const Node& block) {
    // A block without one of these components simply passes that test; one active hold is enough.
    if (const auto* frozen = block.Get<FreezeBlock>(); frozen && frozen->IsFreeze()) return true;
    if (const auto* locked = block.Get<LockedBlock>(); locked && locked->IsLocked()) return true;
    const auto* tied = block.Get<TiedBlock>();
    return tied && tied->IsTied();
}

}  // namespace

// For a tile at height 0 the look reaches from -0.5 to 1.5: the middle is at 0.5 and the half
// height is 1.
Vec3 ObstacleTile::BoxCenter() const { return node().Position() + Vec3(0, kLookLift, 0); }

void ObstacleTile::OnValidate() { Init(); }

void ObstacleTile::OnCreate() {
    if (!_renderer) _renderer = Get<BlendShapeRenderer>();
    if (!_collider) _collider = Get<BoxCollider>();
    Init();
}

void ObstacleTile::OnEnable() {
    EventManager::OnBlockSelected += {this, &ObstacleTile::OnBlockSelected};
    EventManager::OnBlockSnapped += {this, &ObstacleTile::OnBlockSnapped};
    EventManager::OnBlocksScaleAnimDone += {this, &ObstacleTile::DetectBlocksOnStart};
    EventManager::OnBlockBreak += {this, &ObstacleTile::DetectBlocks};
    EventManager::OnBlockVacuum += {this, &ObstacleTile::DetectBlocks};
}

void ObstacleTile::OnDisable() {
    EventManager::OnBlockSelected -= {this, &ObstacleTile::OnBlockSelected};
    EventManager::OnBlockSnapped -= {this, &ObstacleTile::OnBlockSnapped};
    EventManager::OnBlocksScaleAnimDone -= {this, &ObstacleTile::DetectBlocksOnStart};
    EventManager::OnBlockBreak -= {this, &ObstacleTile::DetectBlocks};
    EventManager::OnBlockVacuum -= {this, &ObstacleTile::DetectBlocks};
}

// The detection compares the faction field and not the look, so a tile without a propertyBlock
// still works and just stays uncoloured.
void ObstacleTile::Init() {
    if (ObstacleTileMaterialPropertyBlock* look = propertyBlock.Get()) look->SetFaction(faction);
}

void ObstacleTile::SetFaction(GameEnum::GameFaction colour) {
    faction = colour;
    Init();
}

void ObstacleTile::ResetDetectionTween() { detectBlockTween.Kill(); }

// The look ---------------------------------------------------------------------------------------------------------

bool ObstacleTile::IsBlockDetected() {
    // The first match ends the search. Groups and blocks that do not count are skipped with
    // continue, so a matching one later in the overlap is still found.
    for (Collider* collider : Physics::OverlapBox(BoxCenter(), BoxSize())) {
        // A group's colliders are copies on the group's own object; a block's sit on its object or just below it.
        if (auto* group = collider->node().Get<CombinedMover>()) {
            if (group->Faction() != faction || group->IsCombinedBlockRemoved()) continue;
            currentBlock = &group->node();
            group->SetOnObstacleTile(true);
            return true;
        }
        BaseBlock* block = BaseBlock::Of(*collider);
        // A block that is disintegrating can still overlap the box; counting it would keep the
        // tile flat for a block that is on its way out.
        if (!block || block->Faction() != faction || block->blockProperty.IsDisintegrating()) continue;
        currentBlock = &block->node();
        block->SetOnObstacleTile(true);
        return true;
    }
    // The mark has to be taken off before the handle is cleared, since currentBlock is the only
    // way back to the block found earlier. With none found before, MarkOnTile returns on null.
    MarkOnTile(currentBlock.Get(), false);
    currentBlock = nullptr;
    return false;
}

void ObstacleTile::MarkOnTile(Node* holder, bool onTile) {
    if (!holder) return;
    // The holder's node may belong to a group or to a single block, so both components are tried.
    if (auto* group = holder->Get<CombinedMover>()) group->SetOnObstacleTile(onTile);
    if (auto* block = holder->Get<BaseBlock>()) block->SetOnObstacleTile(onTile);
}

// Standing and lying ------------------------------------------------------------------------------------------------

void ObstacleTile::EnableObstacle() {
    isObstacleEnabled = true;
    // The collider switches at once, so the tile bars the way before the shape has finished
    // rising.
    if (BoxCollider* box = _collider.Get()) box->SetEnabled(true);
    BlendTo(kStandingWeight);
}

void ObstacleTile::DisableObstacle() {
    isObstacleEnabled = false;
    if (BoxCollider* box = _collider.Get()) box->SetEnabled(false);
    BlendTo(kFlatWeight);
}

void ObstacleTile::BlendTo(float weight) {
    // The running blend is stopped first, or two tweens would write the same weight.
    blendShapeTween.Kill();
    BlendShapeRenderer* renderer = _renderer.Get();
    if (!renderer) return;
    // The blend starts from the weight reached so far: a rise cut off at 40 goes from 40 to 100
    // without a jump.
    blendShapeTween =
        Tween::Virtual(*this, renderer->GetBlendShapeWeight(0), weight, kBlendSeconds, [this](float value) {
            // The renderer is looked up again at each step, because it may be gone before the
            // tween ends.
            if (BlendShapeRenderer* shape = _renderer.Get()) shape->SetBlendShapeWeight(0, value);
        });
}

// What it hears -----------------------------------------------------------------------------------------------------

void ObstacleTile::OnBlockSelected(Node* block) {
    if (!block || IsHeldBack(*block)) return;
    GameEnum::GameFaction held;
    if (const auto* group = block->Get<CombinedMover>())
        held = group->Faction();
    else if (const auto* single = block->Get<BaseBlock>())
        held = single->Faction();
    else
        return;
    if (held == faction) {
        // A block dropped and picked up again within 0.05 s leaves its look pending. That look
        // could find the tile empty and raise it in front of the held block.
        detectBlockTween.Kill();
        DisableObstacle();
    } else if (!currentBlock && !isObstacleEnabled) {
        // With a block of its own colour on it, it stays flat under that block.
        EnableObstacle();
    }
}

void ObstacleTile::OnBlockSnapped(Node* /*block*/) {
    detectBlockTween = Tween::DelayedCall(
        *this, kLookDelay,
        [this] {
            // A find only marks the block and does not lower the tile: a block of this colour
            // already laid it flat when it was picked up.
            if (!IsBlockDetected()) EnableObstacle();
            detectBlockTween = {};
        },
        true);
}

void ObstacleTile::DetectBlocks(BaseBlock* /*block*/) { LookLater(); }

void ObstacleTile::DetectBlocksOnStart() { LookLater(); }

void ObstacleTile::LookLater() {
    // No handle is kept for this look, so neither a new selection nor ResetDetectionTween stops
    // it. Unlike the look after a snap, it sets the tile either way.
    Tween::DelayedCall(
        *this, kLookDelay,
        [this] {
            if (IsBlockDetected())
                DisableObstacle();
            else
                EnableObstacle();
        },
        true);
}

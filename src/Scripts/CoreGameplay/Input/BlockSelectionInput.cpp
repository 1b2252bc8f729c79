/*
 * Turns finger events into actions on blocks, with _inputMode choosing between dragging, the
 * hammer and the magnet. A drag runs from SelectBlock through MoveBlock to OnFingerUp, with
 * _selectedBlock as its shared state. A booster sets isBeingUsed and switches the touch object
 * off, then acts on the block at once or from its model's callback; the break and magnet events
 * lift that lock again. Blocks that are frozen, locked or tied take a separate path that loosens
 * them instead of removing them. Rockets pause dragging through canMove, and a new level clears
 * what is left of all this.
 */
#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"

#include "Features/Rocket/BlockProjectile.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Sounds/SoundsController.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Platform/Input/FingerInput.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Booster/BoosterHammer.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/Booster/BoosterVacumn.h"
#include "Scripts/CoreGameplay/GameState/GameStateMachine.h"
#include "Scripts/CoreGameplay/Input/CustomPooling.h"
#include "Scripts/CoreGameplay/SpecialElements/BlockRope.h"
#include "Scripts/CoreGameplay/SpecialElements/FreezeBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/LockedBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/TiedBlock.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserData.h"

namespace {
// The longest ray that picks a block.
constexpr float kPickDistance = 999;
}  // namespace

void BlockSelectionInput::OnCreate() {
    // Each subscription here has its counterpart in OnDestroy; one added on only one side would
    // leave an event calling a destroyed object. The finger callbacks are lambdas, so they are
    // registered and removed by owner instead of by method.
    GameStateMachine::enableInputEvent += {this, &BlockSelectionInput::EnableInput};
    BoosterUI::enableBreakObjectModeEvent += {this, &BlockSelectionInput::EnableBreakBlockMode};
    BoosterUI::disableBreakObjectModeEvent += {this, &BlockSelectionInput::DisableBreakBlockMode};
    BoosterUI::enableVacumnModeEvent += {this, &BlockSelectionInput::EnableVacumnMode};
    EventManager::OnMagnetUse += {this, &BlockSelectionInput::DisableVacumnMode};
    EventManager::OnBreakObject += {this, &BlockSelectionInput::HammerUsedReset};
    FingerInput::onFingerDown.Add(*this, [this](const Finger& finger) { OnFingerDown(finger); });
    FingerInput::onFingerUpdate.Add(*this, [this](const Finger& finger) { OnFingerUpdate(finger); });
    FingerInput::onFingerUp.Add(*this, [this](const Finger& finger) { OnFingerUp(finger); });
    EventManager::OnBlockVacuum += {this, &BlockSelectionInput::HandleBlockVacuum};
    EventManager::OnResetDimBackgroundMagnetEvent += {this, &BlockSelectionInput::ResetInput};
    EventManager::OnBlockTargetsShow += {this, &BlockSelectionInput::HandleShowBlockTargets};
    EventManager::OnBlockTargetsClose += {this, &BlockSelectionInput::HandleCloseBlockTargets};
    EventManager::OnBlockTargetsHide += {this, &BlockSelectionInput::HandleHidelockTargets};
    EventManager::OnProjectileLaunch += {this, &BlockSelectionInput::HandleProjectLaunch};
    EventManager::OnProjectileHit += {this, &BlockSelectionInput::HandleProjectHit};
    BlockProjectile::lostEvent += {this, &BlockSelectionInput::HandleProjectileLost};
    EventManager::OnLevelLoaded += {this, &BlockSelectionInput::ResetForLevel};
}

void BlockSelectionInput::OnDestroy() {
    GameStateMachine::enableInputEvent -= {this, &BlockSelectionInput::EnableInput};
    BoosterUI::enableBreakObjectModeEvent -= {this, &BlockSelectionInput::EnableBreakBlockMode};
    BoosterUI::disableBreakObjectModeEvent -= {this, &BlockSelectionInput::DisableBreakBlockMode};
    BoosterUI::enableVacumnModeEvent -= {this, &BlockSelectionInput::EnableVacumnMode};
    EventManager::OnMagnetUse -= {this, &BlockSelectionInput::DisableVacumnMode};
    EventManager::OnBreakObject -= {this, &BlockSelectionInput::HammerUsedReset};
    FingerInput::onFingerDown.Remove(*this);
    FingerInput::onFingerUpdate.Remove(*this);
    FingerInput::onFingerUp.Remove(*this);
    EventManager::OnBlockVacuum -= {this, &BlockSelectionInput::HandleBlockVacuum};
    EventManager::OnResetDimBackgroundMagnetEvent -= {this, &BlockSelectionInput::ResetInput};
    EventManager::OnBlockTargetsShow -= {this, &BlockSelectionInput::HandleShowBlockTargets};
    EventManager::OnBlockTargetsClose -= {this, &BlockSelectionInput::HandleCloseBlockTargets};
    EventManager::OnBlockTargetsHide -= {this, &BlockSelectionInput::HandleHidelockTargets};
    EventManager::OnProjectileLaunch -= {this, &BlockSelectionInput::HandleProjectLaunch};
    EventManager::OnProjectileHit -= {this, &BlockSelectionInput::HandleProjectHit};
    BlockProjectile::lostEvent -= {this, &BlockSelectionInput::HandleProjectileLost};
    EventManager::OnLevelLoaded -= {this, &BlockSelectionInput::ResetForLevel};
}

// Modes -------------------------------------------------------------------------------------------------------------

void BlockSelectionInput::SetMode(GameEnum::InputMode mode, bool announce) {
    // The mode is stored before it is announced, so a listener that asks for it already sees the
    // new one. Silent changes pass false and leave listeners with the last mode they were told.
    _inputMode = mode;
    if (announce) EventManager::DoFireInputChange(mode);
}

void BlockSelectionInput::EnableInput(bool enable) {
    // Enabling goes to Select whatever the mode was before, so it also ends a hammer or magnet
    // mode, without an announcement.
    SetMode(enable ? GameEnum::InputMode::Select : GameEnum::InputMode::Disabled, false);
}

void BlockSelectionInput::EnableBreakBlockMode() { SetMode(GameEnum::InputMode::BreakObject, true); }

void BlockSelectionInput::DisableBreakBlockMode() { SetMode(GameEnum::InputMode::Select, true); }

void BlockSelectionInput::EnableVacumnMode(bool enable) {
    // Turning the magnet off returns to Select, not to the mode that was active before it.
    SetMode(enable ? GameEnum::InputMode::Vacumn : GameEnum::InputMode::Select, true);
}

// Announces the current mode again without changing it, which brings listeners up to date after a
// silent change.
void BlockSelectionInput::ResetInput() { EventManager::DoFireInputChange(_inputMode); }

// A new level starts from nothing held: a block or a booster left over from the last one would hold the input.
void BlockSelectionInput::ResetForLevel() {
    // The mode itself is not touched here; it changes through EnableInput and the booster events.
    _selectedBlock = nullptr;
    _isSelectedLastFrame = false;
    canMove = true;
    isBeingUsed = false;
    countVacummBlocks = 0;
    SetTouchInputActive(true);
}

void BlockSelectionInput::SetTouchInputActive(bool active) {
    if (Node* touch = touchInputObject.Get()) touch->SetActive(active);
}

void BlockSelectionInput::DisableVacumnMode() {
    // Releases the lock that VacumnBlock took; until then further magnet or hammer taps are
    // ignored.
    isBeingUsed = false;
    SetTouchInputActive(true);
}

void BlockSelectionInput::HammerUsedReset() {
    isBeingUsed = false;
    SetTouchInputActive(true);
}

// Only counts; ParityStep reads the total once the pull has had time to remove its blocks.
void BlockSelectionInput::HandleBlockVacuum(BaseBlock* /*block*/) { ++countVacummBlocks; }

void BlockSelectionInput::HandleHidelockTargets(BlockTile* /*tile*/) { canMove = true; }

void BlockSelectionInput::HandleProjectLaunch(Vec3 /*source*/, Vec3 /*target*/, bool /*isLoadout*/) {
    // A block held at launch stays selected but stops following the finger, because OnFingerUpdate
    // checks canMove.
    canMove = false;
    SetTouchInputActive(false);
}

void BlockSelectionInput::HandleProjectHit() {
    canMove = true;
    SetTouchInputActive(true);
}

// A rocket that went back without landing gives the input back all the same: no hit will come to do it.
void BlockSelectionInput::HandleProjectileLost() { HandleProjectHit(); }

// Fingers -----------------------------------------------------------------------------------------------------------

void BlockSelectionInput::OnFingerDown(const Finger& finger) {
    // A touch that begins on the interface must not also pick or strike the block behind it.
    if (finger.overUI) return;
    switch (_inputMode) {
        case GameEnum::InputMode::Select: SelectBlock(finger); break;
        case GameEnum::InputMode::BreakObject: BreakBlock(finger); break;
        case GameEnum::InputMode::Vacumn: VacumnBlock(finger); break;
        case GameEnum::InputMode::Disabled: break;
    }
}

BaseBlock* BlockSelectionInput::BlockUnder(Vec2 screenPosition, unsigned layerMask) const {
    // The assigned camera comes first and the scene's main camera stands in for it. Without either
    // there is no ray to cast, and the result is null, as it is when nothing is hit.
    const Camera* camera = mainCamera ? mainCamera.Get() : Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(Vec3(screenPosition, 0));
    const auto hit = Physics::Raycast(ray.origin, ray.direction, kPickDistance, layerMask);
    return hit ? BaseBlock::Of(*hit->collider) : nullptr;
}

void BlockSelectionInput::SelectBlock(const Finger& finger) {
    // One block is held at a time: a second finger that lands while the first holds a block
    // selects nothing.
    if (_selectedBlock) return;
    BaseBlock* block = BlockUnder(finger.screenPosition, layerMaskCheck);
    if (!block) return;
    _selectedBlock = block;
    // The flag is raised before the events go out, so the level start is logged and announced
    // once, on the first touch that really hits a block. A touch on empty board returns above and
    // starts nothing.
    if (!GamePersistentVariable::isLevelDirty) {
        // The first touch of the level lets the timer and the bombs count.
        GamePersistentVariable::isLevelDirty = true;
        AnalyticsManager::LogLevelStartEvent(UserData::CurrentLevel());
        EventManager::DoFireStartLevel();
    }
    EventManager::DoFireBlockSelected(&block->node());
    // The starting point for the first delta in MoveBlock.
    _prevTouchPosition = finger.screenPosition;
}

void BlockSelectionInput::OnFingerUpdate(const Finger& finger) {
    if (_inputMode == GameEnum::InputMode::Select && _selectedBlock && canMove) MoveBlock(finger);
}

// The first update after a selection only marks it, so the first movement spans two updates.
void BlockSelectionInput::MoveBlock(const Finger& finger) {
    if (!_isSelectedLastFrame) {
        _isSelectedLastFrame = true;
        return;
    }
    const Vec2 delta = finger.screenPosition - _prevTouchPosition;
    // The position is stored even when the step is too short to count, so short steps do not add
    // up: with a threshold of 5, three steps of 3 give three zero moves, not one of 9. Move is
    // still called with zero, so the block hears of a finger at rest.
    _prevTouchPosition = finger.screenPosition;
    _selectedBlock->Move(glm::length(delta) < thresholdMove ? Vec2(0) : delta);
}

void BlockSelectionInput::OnFingerUp(const Finger& /*finger*/) {
    BaseBlock* block = _selectedBlock.Get();
    if (!block) return;
    // Stop is skipped while a rocket has movement suspended, but the deselection is still
    // announced and the hold cleared, so the next touch can select again.
    if (canMove) block->Stop();
    EventManager::DoFireBlockDeselected(block->Faction());
    _selectedBlock = nullptr;
    _isSelectedLastFrame = false;
}

// The hammer and the magnet -----------------------------------------------------------------------------------------

BaseBlock* BlockSelectionInput::GetBlock(const Finger& finger) const {
    // A block already held takes the booster wherever the finger lands. Otherwise the ray uses the
    // default query mask, not the layerMaskCheck that selection uses.
    if (BaseBlock* held = _selectedBlock.Get()) return held;
    return BlockUnder(finger.screenPosition, Layers::kDefaultQueryMask);
}

// A double block standing on an obstacle tile is held by it, and takes neither booster.
bool BlockSelectionInput::Strikeable(const BaseBlock* block) const {
    // Also covers a tap that found no block, so callers may pass null and dereference after a true
    // result.
    return block && !(block->IsDoubleBlock() && block->IsOnObstacleTile());
}

void BlockSelectionInput::HandBack(Component& model) { CustomPooling::Despawn(model); }

void BlockSelectionInput::BreakBlock(const Finger& finger) {
    // The lock is taken only once a block that can be struck is found, so a tap on empty board
    // does not spend the hammer.
    if (isBeingUsed) return;
    BaseBlock* block = GetBlock(finger);
    if (!Strikeable(block)) return;
    isBeingUsed = true;
    SetTouchInputActive(false);
    // Must be decided before Break: a block with a hold on it loses one step and stays, so it must
    // not reach the exit below.
    if (Held(*block)) return Strike(*block);
    // A plain block swings its own hammer and leaves the board with the strike.
    block->Break();
    breakObjectEvent.Invoke();
    // The exit waits for the strike to play. The block is kept as a handle because it may be
    // destroyed during the delay, and then no exit is announced.
    Tween::DelayedCall(
        *this, kBreakExitDelay,
        [target = Handle<BaseBlock>(block)] {
            if (target) EventManager::DoFireBlockExit(target.Get());
        },
        true);
    SetMode(GameEnum::InputMode::Select, true);
}

void BlockSelectionInput::VacumnBlock(const Finger& finger) {
    if (isBeingUsed) return;
    BaseBlock* block = GetBlock(finger);
    if (!Strikeable(block)) return;
    isBeingUsed = true;
    SetTouchInputActive(false);
    // Each pull counts its own removals: what a pull on a locked or tied block counted must not carry into the next.
    countVacummBlocks = 0;
    Handle<BaseBlock> target = block;
    // Runs when the magnet reaches its point, not at the tap, so it looks the block up again and
    // tests its hold afresh. The copied handle keeps this valid after VacumnBlock has returned.
    auto pull = [this, target](Vec3 magnet) {
        BaseBlock* pulled = target.Get();
        if (!pulled) return;
        const Vec3 point = magnet + kPullOffset;
        // Loosen does its own mode change and events, so a held block skips the removal and the
        // parity step that follow here.
        if (Held(*pulled)) return Loosen(*pulled, point);
        pulled->Vacumn(point);
        SetMode(GameEnum::InputMode::Select, false);
        // The count is read after a delay so that the blocks pulled along with this one can report
        // through HandleBlockVacuum first.
        Tween::DelayedCall(
            *this, kParityDelay, [this, target] { ParityStep(target); }, true);
        SoundsController::PlaySound(SoundType::BreakObjectSound);
        vacumnEvent.Invoke(pulled->Faction(), point, &pulled->node());
    };
    BoosterVacumn* magnet = CustomPooling::SpawnVacumn();
    if (!magnet) {
        // No model to play: the pull happens at once and the input comes straight back.
        pull(BoosterVacumn::HoverPoint());
        // With no magnet to finish its run, the event is raised here, and DisableVacumnMode then
        // lifts the lock and switches touch back on.
        EventManager::DoFireOnMagnetUse();
        return;
    }
    // The pull comes before the model is handed back. The model is held as a handle, so one that
    // is already gone is not returned to the pool.
    magnet->Vacumn([this, pull, model = Handle<BoosterVacumn>(magnet)](Vec3 point) {
        pull(point);
        if (model) HandBack(*model);
    });
}

namespace {
// This helper and the two below give null both for a block of another kind and for one whose hold
// is already gone, so a thawed FreezeBlock is treated as a plain block.
FreezeBlock* Frozen(BaseBlock& block) {
    auto* frozen = dynamic_cast<FreezeBlock*>(&block);
    return frozen && frozen->IsFreeze() ? frozen : nullptr;
}
LockedBlock* Locked(BaseBlock& block) {
    auto* locked = dynamic_cast<LockedBlock*>(&block);
    return locked && locked->IsLocked() ? locked : nullptr;
}
TiedBlock* Tied(BaseBlock& block) {
    auto* tied = dynamic_cast<TiedBlock*>(&block);
    return tied && tied->IsTied() ? tied : nullptr;
}
void CutFirstRope(BaseBlock& block) {
    // Cuts just the first rope found under the block, so one strike or pull never goes through
    // several ropes.
    if (auto* rope = block.node().GetInChildren<BlockRope>()) rope->CutWithoutScissor();
}
}  // namespace

// Strike and Loosen test in this same order, frozen before locked before tied. A new kind of hold
// has to be added in all three places, or Loosen would take it for a tied block.
bool BlockSelectionInput::Held(BaseBlock& block) { return Frozen(block) || Locked(block) || Tied(block); }

// A frozen, locked or tied block loses one step of what holds it, and stays.
void BlockSelectionInput::Strike(BaseBlock& block) {
    BoosterHammer* hammer = CustomPooling::SpawnHammer();
    // The state is read again at the moment of impact, since the hold may have changed during the
    // swing. The mode returns to Select even if the block has gone meanwhile, so the hammer mode
    // does not stay on.
    auto atHit = [this, target = Handle<BaseBlock>(&block), model = Handle<BoosterHammer>(hammer)] {
        if (BaseBlock* struck = target.Get()) {
            if (FreezeBlock* frozen = Frozen(*struck))
                frozen->OnBlockDisintegrated();
            else if (LockedBlock* locked = Locked(*struck))
                locked->UnlockWithoutAKey();
            else if (Tied(*struck))
                CutFirstRope(*struck);
        }
        SetMode(GameEnum::InputMode::Select, true);
        if (model) HandBack(*model);
    };
    // Without a model the effect is applied at once, and the break event is raised by hand so that
    // HammerUsedReset lifts the lock taken in BreakBlock.
    if (!hammer) {
        atHit();
        EventManager::DoFireBreakObject();
        return;
    }
    hammer->HitTarget(block.node(), atHit);
}

// A frozen block melts a step and only it counts as leaving; a locked or tied block loses a step of its hold and the
// blocks of its colour are pulled.
void BlockSelectionInput::Loosen(BaseBlock& block, Vec3 point) {
    // The frozen case returns early, so vacumnEvent is not raised and other blocks of its colour
    // are not pulled. The exit is announced although the block itself stays on the board.
    if (FreezeBlock* frozen = Frozen(block)) {
        frozen->OnBlockDisintegrated();
        SetMode(GameEnum::InputMode::Select, false);
        EventManager::DoFireOnMagnetUse();
        EventManager::DoFireBlockExit(&block);
        return;
    }
    if (LockedBlock* locked = Locked(block))
        locked->UnlockWithoutAKey();
    else
        CutFirstRope(block);
    // Raised after the hold has lost its step, with the block's colour, the pull point and its
    // node for the listeners.
    vacumnEvent.Invoke(block.Faction(), point, &block.node());
    SetMode(GameEnum::InputMode::Select, false);
    EventManager::DoFireOnMagnetUse();
}

// The metal gates toggle on every completed exit; a pull that removed an even number of blocks leaves them as they
// were, and an odd one switches them once.
void BlockSelectionInput::ParityStep(Handle<BaseBlock> target) {
    // Three removals raise one completed exit and four raise none. If the target has been
    // destroyed by now there is no block to report, and nothing is raised.
    if (countVacummBlocks % 2 != 0 && target) EventManager::DoFireBlockExitComplete(target.Get());
    // Cleared whether or not an exit was raised, so the next pull starts its count from zero.
    countVacummBlocks = 0;
}

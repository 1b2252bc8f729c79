#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"

#include "Features/Rocket/BlockProjectile.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Platform/Input/FingerInput.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/Camera.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/GameState/GameStateMachine.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserData.h"

namespace {
// The longest ray that picks a block.
constexpr float kPickDistance = 999;
}  // namespace

void BlockSelectionInput::OnCreate() {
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
    _inputMode = mode;
    if (announce) EventManager::DoFireInputChange(mode);
}

void BlockSelectionInput::EnableInput(bool enable) {
    SetMode(enable ? GameEnum::InputMode::Select : GameEnum::InputMode::Disabled, false);
}

void BlockSelectionInput::EnableBreakBlockMode() { SetMode(GameEnum::InputMode::BreakObject, true); }

void BlockSelectionInput::DisableBreakBlockMode() { SetMode(GameEnum::InputMode::Select, true); }

void BlockSelectionInput::EnableVacumnMode(bool enable) {
    SetMode(enable ? GameEnum::InputMode::Vacumn : GameEnum::InputMode::Select, true);
}

void BlockSelectionInput::ResetInput() { EventManager::DoFireInputChange(_inputMode); }

// A new level starts from nothing held: a block or a booster left over from the last one would hold the input.
void BlockSelectionInput::ResetForLevel() {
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
    isBeingUsed = false;
    SetTouchInputActive(true);
}

void BlockSelectionInput::HammerUsedReset() {
    isBeingUsed = false;
    SetTouchInputActive(true);
}

void BlockSelectionInput::HandleBlockVacuum(BaseBlock* /*block*/) { ++countVacummBlocks; }

void BlockSelectionInput::HandleHidelockTargets(BlockTile* /*tile*/) { canMove = true; }

void BlockSelectionInput::HandleProjectLaunch(Vec3 /*source*/, Vec3 /*target*/, bool /*isLoadout*/) {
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
    if (finger.overUI) return;
    if (_inputMode == GameEnum::InputMode::Select) SelectBlock(finger);
}

BaseBlock* BlockSelectionInput::BlockUnder(Vec2 screenPosition, unsigned layerMask) const {
    const Camera* camera = mainCamera ? mainCamera.Get() : Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(Vec3(screenPosition, 0));
    const auto hit = Physics::Raycast(ray.origin, ray.direction, kPickDistance, layerMask);
    return hit ? BaseBlock::Of(*hit->collider) : nullptr;
}

void BlockSelectionInput::SelectBlock(const Finger& finger) {
    if (_selectedBlock) return;
    BaseBlock* block = BlockUnder(finger.screenPosition, layerMaskCheck);
    if (!block) return;
    _selectedBlock = block;
    if (!GamePersistentVariable::isLevelDirty) {
        // The first touch of the level lets the timer and the bombs count.
        GamePersistentVariable::isLevelDirty = true;
        AnalyticsManager::LogLevelStartEvent(UserData::CurrentLevel());
        EventManager::DoFireStartLevel();
    }
    EventManager::DoFireBlockSelected(&block->node());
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
    _prevTouchPosition = finger.screenPosition;
    _selectedBlock->Move(glm::length(delta) < thresholdMove ? Vec2(0) : delta);
}

void BlockSelectionInput::OnFingerUp(const Finger& /*finger*/) {
    BaseBlock* block = _selectedBlock.Get();
    if (!block) return;
    if (canMove) block->Stop();
    EventManager::DoFireBlockDeselected(block->Faction());
    _selectedBlock = nullptr;
    _isSelectedLastFrame = false;
}

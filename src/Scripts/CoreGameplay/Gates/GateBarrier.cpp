/*
 * Toggles a barrier between its starting height and kLift above it on every completed block,
 * switching its collider to match.
 */
#include "Scripts/CoreGameplay/Gates/GateBarrier.h"

#include "Platform/Physics/Collider.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

void GateBarrier::OnCreate() {
    BaseBlock::blockCompletedEvent += {this, &GateBarrier::ChangeState};
    _initialPositionY = node().Position().y;
    _barrierCollider = Get<Collider>();
}

void GateBarrier::OnDestroy() {
    BaseBlock::blockCompletedEvent -= {this, &GateBarrier::ChangeState};
    CommonUtil::StopAllTweens(_tweens);
}

void GateBarrier::ChangeState() {
    CommonUtil::StopAllTweens(_tweens);
    _tweens.push_back(Tween::PositionY(*this, _initialPositionY + (_isOpen ? 0 : kLift), kMoveSeconds));
    // _isOpen still holds the old state here: a lowered barrier has false, so its collider goes
    // off as it starts to rise.
    if (Collider* collider = _barrierCollider.Get()) collider->SetEnabled(_isOpen);
    _isOpen = !_isOpen;
}

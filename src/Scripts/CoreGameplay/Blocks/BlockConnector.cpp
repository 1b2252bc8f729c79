/*
 * Mirrors another block's drag onto this block's body: the static movePairedBlock event reaches
 * each listening connector, which reacts only to the pair id it stored at creation.
 */
#include "Scripts/CoreGameplay/Blocks/BlockConnector.h"

#include "Platform/Core/Log.h"
#include "Platform/Physics/Rigidbody.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Blocks/BlockServiceLocator.h"
#include "Scripts/CoreGameplay/Blocks/InstanceId.h"

void BlockConnector::OnCreate() {
    BaseBlock::movePairedBlock += {this, &BlockConnector::MoveInPair};
    if (Node* pair = pairBlock.Get()) _pairBlockInstanceId = InstanceId(*pair);
}

void BlockConnector::OnDestroy() { BaseBlock::movePairedBlock -= {this, &BlockConnector::MoveInPair}; }

void BlockConnector::MoveInPair(int instanceId, bool isMove) {
    Log::Info(">>> _pairBlockInstanceId {} | instanceId {}", _pairBlockInstanceId, instanceId);
    if (instanceId != _pairBlockInstanceId) return;
    BaseBlock* block = blockServiceLocator ? blockServiceLocator->block.Get() : Get<BaseBlock>();
    if (!block) return;
    // The body is dynamic while the pair is dragged, and kinematic again before the snap is armed.
    if (Rigidbody* body = block->BlockRigidbody()) body->isKinematic = !isMove;
    if (!isMove) block->Snap();
}

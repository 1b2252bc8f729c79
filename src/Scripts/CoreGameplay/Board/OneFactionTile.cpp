#include "Scripts/CoreGameplay/Board/OneFactionTile.h"

#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/Utility/FactionUtility.h"

namespace {
// How deep the tile sinks, how long that takes, and how long it stays down.
constexpr float kSinkDepth = 3;
constexpr float kSinkSeconds = 0.5f;
constexpr float kDownSeconds = 0.5f;
}  // namespace

void OneFactionTile::OnValidate() {
    BoardTile::OnValidate();
    if (SpriteRenderer* overlay = factionOverlay.Get()) overlay->color = FactionUtility::GetColorForFaction(faction);
}

void OneFactionTile::OnCreate() { _initialPositionY = node().Position().y; }

void OneFactionTile::OnCollisionEnter(const Collision& collision) {
    const BaseBlock* block = collision.collider ? BaseBlock::Of(*collision.collider) : nullptr;
    if (!block || block->Faction() != faction || _isBounceBack) return;
    CommonUtil::StopAllTweens(_tweens);
    if (Rigidbody* body = tileRigidBody.Get()) body->isKinematic = false;
    _tweens.push_back(Tween::LocalPositionY(*this, _initialPositionY - kSinkDepth, kSinkSeconds).OnComplete([this] {
        _tweens.push_back(Tween::Delay(*this, kDownSeconds).OnComplete([this] { _isBounceBack = true; }));
    }));
}

void OneFactionTile::OnUpdate() {
    if (!_isBounceBack) return;
    Rigidbody* body = tileRigidBody.Get();
    if (body) body->velocity = Vec3(0, velocityMultiplier, 0);
    if (node().Position().y <= _initialPositionY) return;
    Vec3 position = node().Position();
    position.y = _initialPositionY;
    node().SetPosition(position);
    if (body) {
        body->velocity = Vec3(0);
        body->isKinematic = true;
    }
    _isBounceBack = false;
}

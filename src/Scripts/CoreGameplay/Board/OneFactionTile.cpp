#include "Scripts/CoreGameplay/Board/OneFactionTile.h"

#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Physics.h"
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
// The room the tile takes when up is tested this much smaller on every side, so that pieces beside it do not count.
constexpr float kCoverInset = 0.1f;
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

bool OneFactionTile::IsCovered() const {
    const Rigidbody* body = tileRigidBody.Get();
    if (!body) return false;
    const Vec3 rise(0, _initialPositionY - node().Position().y, 0);
    for (const Collider* own : body->Colliders()) {
        if (!own->InWorld() || own->isTrigger) continue;
        const Bounds room = own->Bounds();
        const Vec3 half = glm::max(room.extents - Vec3(kCoverInset), Vec3(0.01f));
        for (const Collider* other :
             Physics::OverlapBox(room.center + rise, half, Quat(1, 0, 0, 0), Physics::kAllLayers))
            if (other->AttachedBody() && other->AttachedBody() != body) return true;
    }
    return false;
}

void OneFactionTile::OnUpdate() {
    if (!_isBounceBack) return;
    Rigidbody* body = tileRigidBody.Get();
    // Rising would push it up through whatever stands over it: it waits, down or part way up, until the way is clear.
    const bool covered = IsCovered();
    if (body) body->velocity = covered ? Vec3(0) : Vec3(0, velocityMultiplier, 0);
    if (covered) return;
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

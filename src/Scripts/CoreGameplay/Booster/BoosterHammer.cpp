/*
 * Swings the hammer model at a block in a chain of tweens, each stage started by the completion of
 * the turn before it. HitTarget draws the hammer back, Strike runs the caller's completion at the
 * blow, and PutAway shakes the camera, shrinks the hammer and raises the break event. The stages
 * share _tweens, so stopping that list cuts the swing short wherever it stands. The bursts come
 * from a pool made at the first strike and run on their own clock.
 */
#include "Scripts/CoreGameplay/Booster/BoosterHammer.h"

#include "Kit/Events/BlockEvents.h"
#include "Kit/ResourcePool/Pool.h"
#include "Kit/Sounds/SoundsController.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Booster/BoosterHammerMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Camera/GameplayCamera.h"

namespace {
// Idle bursts kept for the next strikes.
constexpr int kIdleBursts = 2;
}  // namespace

// Both are defined here because the header only forward-declares Pool, and the unique_ptr needs
// the complete type to destroy it.
BoosterHammer::BoosterHammer() = default;
BoosterHammer::~BoosterHammer() = default;

void BoosterHammer::OnCreate() { _initialParent = node().Parent(); }

void BoosterHammer::OnDestroy() {
    CommonUtil::StopAllTweens(_tweens);
    if (_bursts) _bursts->Destroy();
}

void BoosterHammer::HitTarget(Node& target, std::function<void()> onCompletedAction) {
    // A swing still running is stopped first, so its later stages cannot move the hammer or strike
    // during the new one.
    CommonUtil::StopAllTweens(_tweens);
    if (boosterHammerMaterialPropertyBlock) boosterHammerMaterialPropertyBlock->Restore();
    // The position is copied now, so the later stages never touch the target node again, even if
    // it has gone by then.
    const Vec3 at = target.Position();
    node().SetActive(true);
    node().SetPosition(at + kStartOffset);
    node().SetLocalScale(0.f);
    node().SetEuler(kRaisedEuler);
    _tweens.push_back(Tween::Scale(*this, kGrowScale, kGrowSeconds));
    // The draw-back ends at about 0.5 s (0.05 + 0.45) and the strike turn at about 0.85 s (+ 0.05
    // + 0.3), which is when the completion runs.
    _tweens.push_back(Tween::Rotation(*this, kDrawnBackEuler, kDrawBackSeconds)
                          .SetDelay(kTurnDelay)
                          .OnComplete([this, at, done = std::move(onCompletedAction)] {
                              _tweens.push_back(
                                  Tween::Scale(*this, node().LocalScale() * kWindUpShare, kStrikeSeconds));
                              _tweens.push_back(Tween::Rotation(*this, kStrikeEuler, kStrikeSeconds)
                                                    .SetDelay(kTurnDelay)
                                                    .OnComplete([this, at, done] { Strike(at, done); }));
                          }));
}

void BoosterHammer::Strike(Vec3 targetPosition, const std::function<void()>& onCompletedAction) {
    PlayHitFx(targetPosition + Vec3(0, kBurstLift, 0));
    // The hammer goes back under its first parent before the completion runs, so whatever that
    // does to the block's objects finds the hammer already out of them.
    if (_initialParent && node().Parent() != _initialParent.Get()) node().SetParent(_initialParent.Get(), true);
    if (onCompletedAction) onCompletedAction();
    // The rebound undoes the wind-up: 4 * 0.8 = 3.2, then 3.2 * 1.25 = 4.
    _tweens.push_back(Tween::Scale(*this, node().LocalScale() * kReboundShare, kReboundSeconds));
    _tweens.push_back(Tween::Rotation(*this, kReboundEuler, kReboundSeconds).OnComplete([this] { PutAway(); }));
}

void BoosterHammer::PutAway() {
    if (Camera* camera = Camera::Main())
        if (auto* gameplay = camera->Get<GameplayCamera>())
            gameplay->Shake(kShakeSeconds, kShakeStrength, kShakeVibrato);
    _tweens.push_back(Tween::Scale(*this, 0.f, kShrinkSeconds).SetDelay(kTurnDelay));
    // The event comes at about 0.5 s, slightly before the shrink ends at 0.55 s.
    _tweens.push_back(Tween::Rotation(*this, kRaisedEuler, kPutAwaySeconds).SetDelay(kTurnDelay).OnComplete([] {
        EventManager::DoFireBreakObject();
    }));
}

void BoosterHammer::PlayHitFx(Vec3 point) {
    SoundsController::PlaySound(SoundType::HammerHit);
    if (!hitFx) return;
    if (!_bursts) {
        Node* home = _initialParent ? _initialParent->Parent() : nullptr;
        _bursts = std::make_unique<Pool<ParticleSystem>>(home, "Hammer Bursts", hitFx, 0, kIdleBursts);
    }
    ParticleSystem& burst = _bursts->Get();
    burst.node().SetPosition(point);
    burst.node().SetActive(true);
    burst.Play();
    // The burst's return belongs to the burst, so that it goes back even when the hammer is taken back first.
    Tween::DelayedCall(burst, kBurstSeconds, [this, self = Handle<BoosterHammer>(this), back = Handle(&burst)] {
        // The hammer's own handle is tested first, because _bursts is a member and may be read
        // only while the hammer exists.
        if (self && back && _bursts) _bursts->Add(*back);
    });
}

void BoosterHammer::Dissolve() {
    if (boosterHammerMaterialPropertyBlock) boosterHammerMaterialPropertyBlock->Dissolve();
}

/*
 * Plays the magnet booster as one chain of tweens and delayed calls, all kept in one list so that
 * a new call or a disable can stop them together. The model flies to a point worked out from the
 * camera, turns, leans and starts wobbling, and the sound, the dissolve and the caller's
 * completion hang on the end of the lean. The dissolve in turn schedules the events that lift the
 * dimming and report the magnet as used.
 */
#include "Scripts/CoreGameplay/Booster/BoosterVacumn.h"

#include "Kit/Events/BlockEvents.h"
#include "Kit/Sounds/SoundsController.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Booster/BoosterHammerMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"

namespace {
using Self = BoosterVacumn;
// Without a camera the magnet hovers over the board's middle, a little toward the player.
constexpr Vec3 kFallbackHover{0, BoosterVacumn::kHoverHeight, -8};
}  // namespace

// Listens only while enabled, so a model resting in its pool does not answer a cancelled targeting
// mode.
void BoosterVacumn::OnEnable() { BoosterUI::disableBreakObjectModeEvent += {this, &Self::DisableBreakBlockMode}; }

// Taken back into its pool: whatever of the pull was left goes.
void BoosterVacumn::OnDisable() {
    BoosterUI::disableBreakObjectModeEvent -= {this, &Self::DisableBreakBlockMode};
    CommonUtil::StopAllTweens(_tweens);
}

void BoosterVacumn::OnDestroy() { CommonUtil::StopAllTweens(_tweens); }

void BoosterVacumn::DisableBreakBlockMode() { EventManager::DoFireResetDimBackgroundMagnetEvent(); }

// Solves the camera ray for height 12.5: from a height of 32.5 with direction y -0.5, t is (12.5 -
// 32.5) / -0.5 = 40.
Vec3 BoosterVacumn::HoverPoint() {
    const Camera* camera = Camera::Main();
    if (!camera) return kFallbackHover;
    // The ray through the upper middle of the screen, down to the hover height.
    const Ray ray = camera->ViewportPointToRay({0.5f, kHoverViewportY, 0});
    // A nearly level ray would divide by almost zero; one that meets the height behind the camera
    // gives a negative t and also falls back.
    if (std::abs(ray.direction.y) < 1e-4f) return kFallbackHover;
    const float t = (kHoverHeight - ray.origin.y) / ray.direction.y;
    // The model lies ahead of its origin: the origin stands back so that the model is what is in the middle.
    return t > 0 ? ray.origin + ray.direction * t - Vec3(0, 0, kModelAhead) : kFallbackHover;
}

void BoosterVacumn::Vacumn(std::function<void(Vec3)> onCompletedAction) {
    CommonUtil::StopAllTweens(_tweens);
    vacumnBannerUIEvent.Invoke();
    for (const auto& particles : particlesObjs)
        if (particles) particles->SetActive(false);
    // Undoes the dissolve of an earlier use before the model is shown again.
    if (boosterVacumnMaterialPropertyBlock) boosterVacumnMaterialPropertyBlock->Restore();
    const Vec3 hover = HoverPoint();
    node().SetActive(true);
    node().SetPosition(hover + Vec3(kEntryOffsetX, 0, 0));
    node().SetEuler(kEntryEuler);
    _tweens.push_back(Tween::Position(*this, hover, kFlySeconds).SetEase(Ease::OutBack));
    _tweens.push_back(
        Tween::Rotation(*this, kSettledEuler, kSettleSeconds)
            .SetEase(Ease::OutBack)
            .SetDelay(kSettleDelay)
            .OnComplete([this, done = std::move(onCompletedAction)] {
                // Leaning to -2.5 degrees first makes the yoyo to +2.5 swing evenly about the
                // settled pose; 24 loops of 0.15 s last 3.6 s.
                _tweens.push_back(Tween::Rotation(*this, kLeanEuler, kLeanSeconds).OnComplete([this, done] {
                    _tweens.push_back(
                        Tween::Rotation(*this, kWobbleEuler, kWobbleSeconds).SetLoops(kWobbleLoops, LoopType::Yoyo));
                    PlayHitFx();
                    for (const auto& particles : particlesObjs)
                        if (particles) particles->SetActive(true);
                    _tweens.push_back(Tween::DelayedCall(
                        *this, kDissolveAfter, [this] { Dissolve(); }, true));
                    // The place is read at the pull, long after the 0.5 s flight has ended.
                    _tweens.push_back(Tween::DelayedCall(
                        *this, kPullAfter, [this, done] { done(node().Position()); }, true));
                }));
            }));
}

void BoosterVacumn::Dissolve() {
    _tweens.push_back(Tween::DelayedCall(
        *this, kUndimAfter, [] { EventManager::DoFireResetDimBackgroundMagnetEvent(); }, true));
    _tweens.push_back(Tween::DelayedCall(
        *this, kFreeAfter, [] { EventManager::DoFireOnMagnetUse(); }, true));
    if (boosterVacumnMaterialPropertyBlock) boosterVacumnMaterialPropertyBlock->Dissolve();
}

void BoosterVacumn::PlayHitFx() { SoundsController::PlaySound(SoundType::MagnetSuck); }

/*
 * Flies a rocket along a curve through three computed points and turns its arrival into a hit
 * event, or its failure to arrive into a lost event. Enabling the node starts a time-out,
 * LaunchRocket starts the flight, and disabling the node stops both. A landing switches the node
 * off itself, which ends the time-out before it can also report a loss.
 */
#include "Features/Rocket/BlockProjectile.h"

#include <algorithm>
#include <cmath>

#include "Kit/Events/BlockEvents.h"
#include "Kit/Haptics/HapticImpact.h"
#include "Kit/Sounds/SoundsController.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Data/GamePersistentVariable.h"

namespace {
// A target this close to the start gives no direction to turn to.
constexpr float kSamePoint = 0.00001f;
// The rocket looks this far ahead along its path (a share of it), so that it points where it goes.
constexpr float kLookAhead = 0.01f;
}  // namespace

std::array<Vec3, 3> BlockProjectile::FlightWaypoints(Vec3 start, Vec3 forward, Vec3 right, Vec3 target,
                                                     float maxSideDeviation, float arcHeightMultiplier) {
    const Vec3 span = target - start;
    const float distance = glm::length(span);
    const Vec3 direction = distance < kSamePoint ? Vec3(0) : span / distance;
    float angle = 0;
    if (glm::length(direction) > 0 && glm::length(forward) > 0) {
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
        const float cosine = glm::clamp(glm::dot(glm::normalize(forward), direction), -1.f, 1.f);
        angle = glm::degrees(std::acos(cosine));
        if (glm::dot(glm::cross(forward, direction), Vec3(0, 1, 0)) < 0) angle = -angle;
    }
    // From the origin facing +z with right +x, a target at (10, 0, 0) lies at 90 degrees, so t is
    // 1; with a deviation of 2 and a multiplier of 0.5 the points are (-2, 0, 0), (4, 5, 0) and
    // the target. Targets further behind swerve no wider, as t is clamped.
    const float t = std::clamp(angle / 90.f, -1.f, 1.f);
    const Vec3 swerve = start - right * (t * maxSideDeviation);
    const Vec3 top = (swerve + target) * 0.5f + Vec3(0, 1, 0) * (distance * arcHeightMultiplier);
    return {swerve, top, target};
}

void BlockProjectile::LaunchRocket(Vec3 target) {
    const auto points = FlightWaypoints(node().Position(), node().Forward(), node().Right(), target, maxSideDeviation,
                                        arcHeightMultiplier);
    flightTween.Kill();
    flightTween = Tween::Path(*this, {points.begin(), points.end()}, flightDuration, PathType::CatmullRom,
                              TweenPath::kDefaultResolution)
                      .SetEase(pathEase)
                      .SetLookAt(kLookAhead)
                      .OnComplete([this] { RocketReachedTarget(); });
}

void BlockProjectile::RocketReachedTarget() {
    EventManager::DoFireProjectileHit();
    SoundsController::PlaySound(SoundType::RocketHit);
    if (GamePersistentVariable::IsVibrate) HapticImpact::MediumHapticImpact();
    if (hitFx) {
        const Vec3 at = node().Position();
        Node& effect = SceneManager::Instantiate(
            [this, at](Node& root) {
                hitFx(root);
                root.SetPosition(at);
            },
            nullptr, "rocket hit");
        // The delay belongs to the effect rather than to the rocket, whose node is switched off
        // right after.
        Tween::DelayedCall(effect, kTakeBackDelay, [&effect] { Destroy(effect); });
    }
    node().SetActive(false);
    TakeBack(kTakeBackDelay);
}

void BlockProjectile::OnEnable() {
    // Counts from enabling, not from launch: with the default duration of 2 the rocket has 2.5
    // seconds in all.
    _timeOut.Kill();
    _timeOut = Tween::DelayedCall(*this, flightDuration + kTimeOutGrace, [this] { CheckTimeOut(); });
}

void BlockProjectile::OnDisable() {
    flightTween.Kill();
    _timeOut.Kill();
}

void BlockProjectile::CheckTimeOut() {
    if (!node().ActiveInHierarchy()) return;
    TakeBack(0);
    lostEvent.Invoke();
}

void BlockProjectile::TakeBack(float delay) {
    if (takeBack) return takeBack(*this, delay);
    node().SetActive(false);
}

/*
 * Keeps a single instance alive across scenes and uses its two cameras to rescale a node from one
 * view to the other and to shake both. A ScrewBox event drives the shake, while the conversion is
 * static and finds the cameras through the instance. With no instance or a camera missing, the
 * conversion leaves its target untouched.
 */
#include "ScrewPuzzle/Cameras/GameplayCameraManager.h"

#include <cmath>
#include <numbers>

#include "Platform/Render/Camera.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "ScrewPuzzle/Boxes/ScrewBox.h"

namespace {
Handle<GameplayCameraManager> instance;
}

GameplayCameraManager* GameplayCameraManager::Instance() { return instance.Get(); }

void GameplayCameraManager::OnCreate() {
    ScrewBox::shakeCameraEvent += {this, &GameplayCameraManager::ShakeAllCameras};
    if (instance && instance.Get() != this) {
        Destroy(node());
        return;
    }
    instance = this;
    SceneManager::Survive(node());
}

void GameplayCameraManager::OnDestroy() {
    ScrewBox::shakeCameraEvent -= {this, &GameplayCameraManager::ShakeAllCameras};
    CommonUtil::StopAllTweens(_tweens);
    // A duplicate that is being destroyed must not clear the handle of the instance that stays.
    if (instance.Get() == this) instance = nullptr;
}

void GameplayCameraManager::ConvertCameraSpaceSmoothly(Node& target) {
    const GameplayCameraManager* manager = Instance();
    const Camera* main = manager ? manager->mainCamera.Get() : nullptr;
    const Camera* boxes = manager ? manager->screwBoxCamera.Get() : nullptr;
    if (!main || !boxes || main->orthographicSize <= 0) return;
    const float ratio = boxes->orthographicSize / main->orthographicSize;
    // Scales about the world origin. With a box camera size of 5 and a main size of 10 the ratio
    // is 0.5, so (4, 2, 0) becomes (2, 1, 0) at half the scale.
    target.SetPosition(target.Position() * ratio);
    target.SetLocalScale(target.LocalScale() * ratio);
}

void GameplayCameraManager::ShakeAllCameras() {
    if (Camera* main = mainCamera.Get()) Shake(*main);
    if (Camera* boxes = screwBoxCamera.Get()) Shake(*boxes);
}

void GameplayCameraManager::Shake(Camera& camera) {
    Handle<Node> target = &camera.node();
    const Vec3 rest = target->LocalPosition();
    // A shudder that dies away, about `kShakeVibrato` swings a second each way, back to where it stood.
    _tweens.push_back(Tween::Virtual(*this, 0.f, 1.f, kShakeSeconds,
                                     [target, rest](float t) {
                                         if (!target) return;
                                         // Over the whole shake this makes 0.3 * 10 = 3 full
                                         // turns; y runs 1.3 times as fast, so the path is no
                                         // plain circle.
                                         const float phase =
                                             t * kShakeSeconds * kShakeVibrato * 2 * std::numbers::pi_v<float>;
                                         const Vec3 offset{std::sin(phase), std::cos(phase * 1.3f), 0};
                                         // The reach shrinks in a straight line: 0.3 at the start,
                                         // 0.15 at t = 0.5 and 0 at the end.
                                         target->SetLocalPosition(rest + offset * (kShakeStrength * (1 - t)));
                                     })
                          .SetEase(Ease::Linear)
                          .OnComplete([target, rest] {
                              if (target) target->SetLocalPosition(rest);
                          }));
}

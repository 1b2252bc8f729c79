/*
 * Keeps the level's camera on the board by turning events into stored targets that are applied on
 * the spot or frame by frame. Bounds, field of view and shake offset all end in Reframe, which
 * works out the whole position again from stored values. Zoom sets only targets, and OnLateUpdate
 * eases the camera and background toward them. OnCreate has to record the starting sizes and rest
 * position first, since zooming and shaking are measured from them.
 */
#include "Scripts/CoreGameplay/Camera/GameplayCamera.h"

#include <cmath>
#include <numbers>

#include "Kit/Events/BlockEvents.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseLevelManager.h"
#include "ScrewPuzzle/Parts/BasicObjectPart.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/Input/PinchGesture.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"

void GameplayCamera::OnCreate() {
    LevelLoader::startLevelEvent += {this, &GameplayCamera::OnLevelStart};
    LevelLoader::setLevelCameraOrthographicSize += {this, &GameplayCamera::SetFieldOfView};
    LevelLoader::updateBoundEvent += {this, &GameplayCamera::FrameBoard};
    PinchGesture::pinchGestureEvent += {this, &GameplayCamera::Zoom};
    EventManager::OnResetDimBackgroundMagnetEvent += {this, &GameplayCamera::ResetDimBG};
    BoosterUI::dimBackgroundMagnetEvent += {this, &GameplayCamera::DimBG};
    MultiPhaseLevelManager::zoomCameraEvent += {this, &GameplayCamera::Zoom};
    MultiPhaseLevelManager::resetCameraEvent += {this, &GameplayCamera::Reset};
    // Shake is overloaded, so the cast picks the version without arguments, which uses the default
    // time, strength and vibrato.
    BasicObjectPart::shakeCameraEvent += {this, static_cast<void (GameplayCamera::*)()>(&GameplayCamera::Shake)};
    if (!gameplayCamera) gameplayCamera = Get<Camera>();
    if (Camera* camera = gameplayCamera.Get()) {
        // The starting size is the divisor for the background's scale in Zoom. Without a camera it
        // stays 0, and Zoom then leaves the background alone.
        _initialOrthographicSize = _targetOrthographicSize = camera->orthographicSize;
        framing.fieldOfView = camera->fieldOfView;
        _restPosition = camera->node().Position();
    }
    if (Node* scaled = background.Get()) _initialBackgroundScale = _targetBackgroundScale = scaled->LocalScale();
}

void GameplayCamera::OnDestroy() {
    LevelLoader::startLevelEvent -= {this, &GameplayCamera::OnLevelStart};
    LevelLoader::setLevelCameraOrthographicSize -= {this, &GameplayCamera::SetFieldOfView};
    LevelLoader::updateBoundEvent -= {this, &GameplayCamera::FrameBoard};
    PinchGesture::pinchGestureEvent -= {this, &GameplayCamera::Zoom};
    EventManager::OnResetDimBackgroundMagnetEvent -= {this, &GameplayCamera::ResetDimBG};
    BoosterUI::dimBackgroundMagnetEvent -= {this, &GameplayCamera::DimBG};
    MultiPhaseLevelManager::zoomCameraEvent -= {this, &GameplayCamera::Zoom};
    MultiPhaseLevelManager::resetCameraEvent -= {this, &GameplayCamera::Reset};
    BasicObjectPart::shakeCameraEvent -= {this, static_cast<void (GameplayCamera::*)()>(&GameplayCamera::Shake)};
    // The shake callback holds this component and the fade callbacks hold a bare canvas group
    // pointer, so none of them may run on after the component is gone.
    CommonUtil::StopAllTweens(_tweens);
}

void GameplayCamera::SetFieldOfView(float degrees) {
    if (Camera* camera = gameplayCamera.Get()) camera->fieldOfView = degrees;
    // The framing needs the same angle as the camera, or the distance it works out would not fit
    // what is drawn.
    framing.fieldOfView = degrees;
    Reframe();
}

void GameplayCamera::FrameBoard(float right, float left, float top, float bottom) {
    _bounds = Vec4(right, left, top, bottom);
    Reframe();
}

void GameplayCamera::Reframe() {
    Camera* camera = gameplayCamera.Get();
    if (!camera) return;
    // A camera that frames no board (the screw puzzle's) shakes about where it stands.
    if (!_bounds) {
        camera->node().SetPosition(_restPosition + _shakeOffset);
        return;
    }
    const float aspect = camera->Aspect();
    _framedAspect = aspect;
    // Working on a copy keeps the designed view limits intact, so the narrowing below starts from
    // them each time instead of adding up.
    BoardFraming f = framing;
    // Bounds from -3 to 3 with a margin of 0.85 are framed from -3.85 to 3.85.
    f.right = _bounds->x + boardMargin, f.left = _bounds->y - boardMargin;
    f.top = _bounds->z + boardMargin, f.bottom = _bounds->w - boardMargin;
    f.low = 0, f.high = boardHeight;
    f.aspect = aspect;
    // In a window wider than the interface's column, the board keeps within the column.
    if (aspect > columnAspect) {
        // In a 16:9 window with a 9:16 column the share is about 0.316, so the limits 0.04 and
        // 0.96 move in toward the middle to about 0.354 and 0.646.
        const float share = columnAspect / aspect;
        f.viewLeft = 0.5f + (framing.viewLeft - 0.5f) * share;
        f.viewRight = 0.5f + (framing.viewRight - 0.5f) * share;
    }
    camera->node().SetRotation(f.Rotation());
    // The offset is added to a freshly computed position, never to the current one, so shaking
    // cannot make the camera drift.
    camera->node().SetPosition(f.Position() + _shakeOffset);
}

void GameplayCamera::OnLateUpdate() {
    if (Camera* camera = gameplayCamera.Get()) {
        // A third of the gap closes each frame, so about 30% of it is left after three frames.
        camera->orthographicSize += (_targetOrthographicSize - camera->orthographicSize) * kZoomStep;
        // The exact comparison works because Reframe stores the very value it used; the costly
        // search for a position runs again only when the window's shape changes.
        if (_bounds && camera->Aspect() != _framedAspect) Reframe();
    }
    if (Node* scaled = background.Get())
        scaled->SetLocalScale(scaled->LocalScale() + (_targetBackgroundScale - scaled->LocalScale()) * kZoomStep);
}

void GameplayCamera::Zoom(float size) {
    _targetOrthographicSize = size;
    // The scale is taken from the starting values, so repeated zooms do not compound: from a size
    // of 10, a request for 12 gives 1.2 times the first scale.
    if (_initialOrthographicSize != 0)
        _targetBackgroundScale = _initialBackgroundScale * size / _initialOrthographicSize;
}

void GameplayCamera::Shake(float seconds, float strength, int vibrato) {
    _tweens.push_back(Tween::Virtual(*this, 0, 1, seconds, [this, seconds, strength, vibrato](float t) {
        const float phase = t * seconds * float(vibrato) * 2 * std::numbers::pi_v<float>;
        const float fade = 1 - t;
        // Strength 1 starts at a quarter of a unit, and the fade reaches 0 at t = 1, which leaves
        // the camera exactly at its place. The offset is replaced rather than summed, so
        // overlapping shakes do not add up.
        _shakeOffset = Vec3(std::sin(phase), std::cos(phase * 1.3f), 0) * (strength * 0.25f * fade);
        Reframe();
    }));
}

void GameplayCamera::FadeDim(float alpha) {
    Node* dim = dimBackground.Get();
    CanvasGroup* group = dim ? dim->Get<CanvasGroup>() : nullptr;
    if (!group) return;
    _tweens.push_back(Tween::To(
        *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, kDimSeconds));
}

void GameplayCamera::DimBG() { FadeDim(1); }

void GameplayCamera::ResetDimBG() { FadeDim(0); }

void AdjustCorners::OnStart() {
    Tween::DelayedCall(*this, kDelaySeconds, [this] { AdjustPos(); });
}

void AdjustCorners::AdjustPos() {
    Vec3 position = node().Position();
    // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The height is kept as
    // it is.
    node().SetPosition({Math::RoundHalfEven(position.x), position.y, Math::RoundHalfEven(position.z)});
    node().SetEuler(Math::RoundHalfEven(node().Euler()));
}

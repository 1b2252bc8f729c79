#pragma once

#include <optional>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Scripts/CoreGameplay/Camera/BoardFraming.h"
#include "Scripts/Utility/CommonUtil.h"

class Camera;

/// The level scene's camera: it takes the field of view the level loader works out for each board and stands where
/// that board fills the screen between the timer and the booster bar, whatever the window's shape. It also dims
/// the board while the magnet is aimed, follows zoom requests smoothly and shakes when asked.
class GameplayCamera : public Component {
public:
    /// The part of a frame the zoom closes toward its target: a step per frame, so it follows the frame rate.
    static constexpr float kZoomStep = 0.333f;
    static constexpr float kDimSeconds = 0.75f;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeStrength = 1;
    static constexpr int kShakeVibrato = 10;

    Handle<Camera> gameplayCamera;
    /// Scaled with the zoom.
    Handle<Node> background;
    /// Its canvas group fades in while the magnet is aimed.
    Handle<Node> dimBackground;

    /// How the board is framed: the tilt, the free part of the screen, and how far past the tiles' edges the frame
    /// and gates reach. The board's box and the field of view come from the level.
    BoardFraming framing;
    float boardMargin = 0.85f;
    /// The tallest thing on the board, for the framing.
    float boardHeight = 1.5f;
    /// The interface keeps to a portrait column of this shape in a wider window; the board keeps to it too.
    float columnAspect = 9.f / 16.f;

    void OnLevelStart() {}
    /// The field of view in degrees, at once.
    void SetFieldOfView(float degrees);
    /// The board's bounds (right, left, top, bottom: the tiles' outer edges), which the camera frames.
    void FrameBoard(float right, float left, float top, float bottom);
    void Zoom(float size);
    void Reset() {}
    void Shake() { Shake(kShakeSeconds, kShakeStrength, kShakeVibrato); }
    /// A shudder of `strength` that dies away over `seconds`, about `vibrato` times a second each way.
    void Shake(float seconds, float strength, int vibrato);
    void DimBG();
    void ResetDimBG();

    float TargetOrthographicSize() const { return _targetOrthographicSize; }
    Vec3 TargetBackgroundScale() const { return _targetBackgroundScale; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    void Reframe();
    void FadeDim(float alpha);

    float _initialOrthographicSize = 0;
    float _targetOrthographicSize = 0;
    Vec3 _initialBackgroundScale{1};
    Vec3 _targetBackgroundScale{1};
    std::optional<Vec4> _bounds;  // right, left, top, bottom
    float _framedAspect = 0;
    Vec3 _shakeOffset{0};
    Vec3 _restPosition{0};
    CommonUtil::TweenList _tweens;
};

/// Squares up an object half a second after the scene starts: whole-number x and z, whole-degree angles.
class AdjustCorners : public Component {
public:
    static constexpr float kDelaySeconds = 0.5f;
    void AdjustPos();

protected:
    void OnStart() override;
};

/// Marks the background that the gameplay camera scales with its zoom.
class BackgroundScalerWithCameraZoom : public Component {};

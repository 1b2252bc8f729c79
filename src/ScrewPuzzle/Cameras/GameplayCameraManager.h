#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Utility/CommonUtil.h"

class Camera;
class Node;

/// Knows the model's camera and the box camera: it carries a screw from the one's space into the other's as the
/// screw flies to the boxes, and shakes both when a box closes. One lives for the run.
class GameplayCameraManager : public Component {
public:
    static constexpr float kShakeStrength = 0.3f;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr int kShakeVibrato = 10;

    Handle<Camera> mainCamera;
    Handle<Camera> screwBoxCamera;

    static GameplayCameraManager* Instance();

    /// Scales the target's world position and local scale by the box camera's size over the main camera's, so that
    /// it shows where it was once the box camera draws it.
    static void ConvertCameraSpaceSmoothly(Node& target);
    void ShakeAllCameras();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Shake(Camera& camera);

    CommonUtil::TweenList _tweens;
};

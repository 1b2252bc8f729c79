#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Camera;
class Canvas;
class Node;
class UIRect;

namespace Kestrun::Tools {

/// Keeps an on-screen marker over a world object, inside its container. A target far to the side of the camera's
/// heading is drawn as if it stood ahead, so the marker slides to the nearer edge instead of jumping behind.
class UIIndicatorPosition : public Component {
public:
    /// Within this many degrees of the camera's heading the marker follows the target itself.
    static constexpr float kFollowAngle = 60;
    /// Over this many degrees more it blends to the stand-in ahead.
    static constexpr float kBlendAngle = 20;

    Handle<Node> referencePosition;
    /// The rectangle to stay inside; its parent's when not set.
    Handle<UIRect> container;
    /// The canvas it is drawn on; the one above it when not set.
    Handle<Canvas> canvas;
    /// Its own rectangle; the one on its object when not set.
    Handle<UIRect> rectTransform;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Handle<Camera> _camera;
};

}  // namespace Kestrun::Tools

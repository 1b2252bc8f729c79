#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class Camera;
class Node;

namespace Kestrun::Tools {

/// Keeps an object (a name tag, a marker) turned towards the camera about the vertical axis, optionally riding above
/// the object it was attached to.
class LookAtCamera : public Component {
public:
    static constexpr float kSmoothTurnRate = 4;  // of the remaining turn, per second

    /// Rides `height` above `parent`.
    bool alignUp = false;
    float height = 1;
    /// Leaves its parent before the first frame, so the parent's turns do not turn it, and remembers it.
    bool detachOnStart = false;
    bool useSmothRotation = true;
    Handle<Node> parent;
    /// Keeps only the turn about the vertical axis.
    bool justY = false;
    Handle<Camera> cameraMain;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Align(bool smooth);
};

}  // namespace Kestrun::Tools

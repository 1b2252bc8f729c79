#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

class Node;

namespace Kestrun::Tools {

/// Turns towards a target a little each frame, unless it is already within reach when asked to keep a distance.
class TargetLookAt : public Component {
public:
    Handle<Node> target;
    /// How fast the turn closes in, per second.
    float smooth = 0;
    /// Looks this far above the target's position.
    float offsetHeight = 0;
    bool limitDistance = false;
    float minDistanceToLook = 0;

protected:
    void OnUpdate() override;
};

/// Spins about its own axes.
class RotateObject : public Component {
public:
    Vec3 rotationSpeed{0};  // degrees per second about x, y and z

protected:
    void OnUpdate() override;
};

/// Circles a target about the world's up axis while looking at it.
class RotateCameraAround : public Component {
public:
    /// What it circles; its own object when not set.
    Handle<Node> objectLookAt;
    float speed = 10;  // degrees per second

protected:
    void OnUpdate() override;
};

/// Moves along its own forward axis.
class TranslateObject : public Component {
public:
    float speed = 0;  // units per second

protected:
    void OnUpdate() override;
};

}  // namespace Kestrun::Tools

#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Node.h"

/// Keeps the world rotation its node had when created, however its parent turns.
class SeparateRotationFromParent : public Component {
protected:
    void OnCreate() override { _lastRotation = node().Rotation(); }
    void OnUpdate() override { node().SetRotation(_lastRotation); }

private:
    Quat _lastRotation{1, 0, 0, 0};
};

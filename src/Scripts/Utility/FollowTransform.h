#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Node.h"

/// Keeps its node at the world position of another, every frame; rotation and scale are its own. Without a target
/// (or once it is gone) the node stays where it is.
class FollowTransform : public Component {
public:
    Handle<Node> followTarget;

protected:
    void OnUpdate() override {
        if (Node* target = followTarget.Get()) node().SetPosition(target->Position());
    }
};

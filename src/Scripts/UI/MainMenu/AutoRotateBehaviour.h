#pragma once

#include "Platform/Scene/Component.h"

/// Turns its node clockwise about its own z axis at a steady speed, as the light behind a reward does.
class AutoRotateBehaviour : public Component {
public:
    /// Degrees per second of game time.
    float speed = 15;

protected:
    void OnUpdate() override;
};

#pragma once

#include "Platform/Scene/Component.h"

/// Plays the tween animations on and below its node from their start each time the node is shown, so that a burst
/// kept for reuse bursts again rather than staying at its last frame.
class ReplayOnEnable : public Component {
protected:
    void OnEnable() override;
};

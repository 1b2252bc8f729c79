#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/Sequence.h"

/// A shine that sweeps across a button twice, rests, and sweeps again, for as long as the button is shown.
class AnimateGlow : public Component {
public:
    Handle<Node> glow;
    /// Seconds for one sweep, before the first pair and between pairs.
    float time = 0.3f;
    float startDelay = 0.5f;
    float inBetweenDelay = 1;
    /// Where the glow rests, on one side; each sweep ends as far on the other side.
    float xPos = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetGlowX(float x);

    Sequence _glowAnimSequence;
};

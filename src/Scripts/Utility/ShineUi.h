#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/Sequence.h"

class Shine;

/// Sweeps the shine band of its element over and over while enabled: a pause, then the band moves from where it lay
/// when the component was enabled to `targetVal`, and again from the start. Disabling puts the band back and stops.
class ShineUi : public Component {
public:
    /// Seconds of pause before each sweep.
    float moveDelay = 1.5f;
    /// Seconds of one sweep.
    float moveDur = 1.5f;
    /// Where each sweep leaves the band (a Shine location).
    float targetVal = 0;
    /// The band swept: the Shine on the same node, found when the component is created.
    Handle<Shine> shinyEffect;
    /// The running pause-and-sweep loop; dead while disabled.
    Sequence seq;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

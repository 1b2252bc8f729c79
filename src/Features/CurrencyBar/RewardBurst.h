#pragma once

#include "Platform/Scene/Component.h"

/// A flash of light that grows and fades once, where a reward starts or lands.
class RewardBurst : public Component {
public:
    static constexpr float kSeconds = 0.45f;
    static constexpr float kStartScale = 0.3f;
    static constexpr float kEndScale = 1.2f;

protected:
    void OnEnable() override;
};

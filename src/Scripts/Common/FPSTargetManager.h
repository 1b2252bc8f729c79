#pragma once

#include "Platform/Scene/Component.h"

/// Asks for 60 frames a second from the moment its scene starts.
class FPSTargetManager : public Component {
public:
    static constexpr int kTargetFrameRate = 60;

protected:
    void OnCreate() override;
};

#pragma once

#include "Platform/Scene/Component.h"

/// Wakes every popup below its node once, inactive ones included: a popup saved closed would otherwise never run
/// its start-up and so never hear the routes that should open it.
class GamePopupInitializer : public Component {
protected:
    void OnCreate() override;
};

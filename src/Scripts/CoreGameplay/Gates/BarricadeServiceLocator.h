#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"

/// The gate that a gate's parts belong to. The gate's colour visual joins it with the gates' colour visuals.
class BarricadeServiceLocator : public Component {
public:
    Handle<BaseBarricade> barricade;

    /// The gate's record; nullptr without a gate.
    const BarricadeProperty* Property() const { return barricade ? &barricade->barricadeProperty : nullptr; }
};

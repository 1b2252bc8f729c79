#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"

class BarricadeFaction;

/// The gate that a gate's parts belong to, and its colour visual: the gate's tiles and look reach the gate through
/// it.
class BarricadeServiceLocator : public Component {
public:
    Handle<BaseBarricade> barricade;
    Handle<BarricadeFaction> barricadeFaction;

    /// The gate's record; nullptr without a gate.
    const BarricadeProperty* Property() const { return barricade ? &barricade->barricadeProperty : nullptr; }
};

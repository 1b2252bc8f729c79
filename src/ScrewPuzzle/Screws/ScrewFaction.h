#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class ScrewServiceLocator;

/// A screw's colour, which its material shows from the moment it wakes.
class ScrewFaction : public Component {
public:
    Handle<ScrewServiceLocator> screwServiceLocator;
    GameEnum::GameFaction faction = GameEnum::GameFaction::Red;

    /// Shows the colour again; nothing calls it.
    void SetColorByFaction();

protected:
    void OnCreate() override { SetColorByFaction(); }
};

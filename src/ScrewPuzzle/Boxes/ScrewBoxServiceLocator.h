/*
 * Plain handles to three companion components of a box, with no logic here; a handle may be empty,
 * so test it before use.
 */
#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class ScrewBoxFaction;
class ScrewBoxMaterialPropertyBlock;
class ScrewBoxUI;

/// The companions of a screw box.
class ScrewBoxServiceLocator : public Component {
public:
    Handle<ScrewBoxFaction> screwBoxFaction;
    Handle<ScrewBoxMaterialPropertyBlock> screwBoxMaterialPropertyBlock;
    Handle<ScrewBoxUI> screwBoxUI;
};

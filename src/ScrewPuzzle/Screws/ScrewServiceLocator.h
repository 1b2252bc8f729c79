#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class BaseScrew;
class MeshRenderer;
class ScrewFaction;
class ScrewMaterialPropertyBlock;
class ScrewOutline;

/// The companions of a screw, so that each finds the others without searching.
class ScrewServiceLocator : public Component {
public:
    Handle<BaseScrew> screw;
    Handle<ScrewFaction> screwFaction;
    Handle<ScrewMaterialPropertyBlock> screwMaterialPropertyBlock;
    Handle<ScrewOutline> screwOutline;
    Handle<MeshRenderer> screwMeshRenderer;
};

#pragma once

#include <memory>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class BlockMaterialsContainer;
class MeshRenderer;

/// A glue piece between blocks of a group, in the colour of the block it sits on.
class StickyObj : public Component {
public:
    GameEnum::GameFaction faction = GameEnum::GameFaction::Red;
    std::shared_ptr<BlockMaterialsContainer> blockMaterialsContainer;
    Handle<MeshRenderer> _meshRenderer;

protected:
    void OnValidate() override;
};

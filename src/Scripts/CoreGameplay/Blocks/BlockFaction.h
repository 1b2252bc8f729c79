#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/GameEnum.h"

class Material;
class MeshRenderer;

/// Gives a block's renderer the material of its colour.
class BlockFaction : public Component {
public:
    Handle<MeshRenderer> blockRenderer;
    GameEnum::GameFaction faction = GameEnum::GameFaction::Red;
    /// One material per colour, in GameFaction order.
    std::vector<std::shared_ptr<Material>> materials;

    GameEnum::GameFaction Faction() const { return faction; }
    /// Puts the material of `faction` on the renderer; nothing without a renderer or a material for it.
    void SetFaction();

protected:
    void OnValidate() override { SetFaction(); }
};

#pragma once

#include <memory>
#include <vector>

class Material;

/// The blocks' materials, one per colour, indexed by the colour's value: shared by every block of the game.
class BlockMaterialsContainer {
public:
    std::vector<std::shared_ptr<Material>> blockMaterials;
    const std::vector<std::shared_ptr<Material>>& BlockMaterials() const { return blockMaterials; }
};

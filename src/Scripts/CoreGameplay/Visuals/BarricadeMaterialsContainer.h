#pragma once

#include <memory>
#include <vector>

class Material;

/// The gates' materials, one per colour, indexed by the colour's value: shared by every gate of the game.
class BarricadeMaterialsContainer {
public:
    std::vector<std::shared_ptr<Material>> barricadeMaterials;
    const std::vector<std::shared_ptr<Material>>& BarricadeMaterials() const { return barricadeMaterials; }
};

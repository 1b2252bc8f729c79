#pragma once

#include <memory>
#include <vector>

class Mesh;

/// Block models by size, kept for the level designers' tools.
class BlockModelsContainer {
public:
    std::vector<std::shared_ptr<Mesh>> doubleTileBlockMeshes;
    std::vector<std::shared_ptr<Mesh>> singleTileBlockMeshes;
    const std::vector<std::shared_ptr<Mesh>>& DoubleTileBlockMeshes() const { return doubleTileBlockMeshes; }
    const std::vector<std::shared_ptr<Mesh>>& SingleTileBlockMeshes() const { return singleTileBlockMeshes; }
};

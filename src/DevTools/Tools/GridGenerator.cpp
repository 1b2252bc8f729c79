/*
 * Fills a box of cells with copies of a template and tracks them by handle for the next clearing.
 */
#include "DevTools/Tools/GridGenerator.h"

#include "Platform/Scene/Node.h"

namespace Kestrun::Tools {

void GridGenerator::ClearGrid() {
    for (const auto& item : gridItems)
        if (item) Destroy(*item);
    gridItems.clear();
}

void GridGenerator::GenerateGrid() {
    ClearGrid();
    if (!gridBlockPrefab) return;
    // Half the span between the first and last cell: 3 cells at offset 2 give 2, so centred cells
    // stand at -2, 0 and 2.
    center = (Vec3(gridSize) - 1.f) * gridOffset * 0.5f;
    for (int x = 0; x < gridSize.x; ++x) {
        for (int y = 0; y < gridSize.y; ++y) {
            for (int z = 0; z < gridSize.z; ++z) {
                pos = Vec3(x, y, z) * gridOffset - (centerPivot ? center : Vec3(0));
                Node& block = SceneManager::Instantiate(gridBlockPrefab, &node(), "Block");
                block.SetLocalPosition(pos);
                block.SetLocalScale(blockSize);
                gridItems.emplace_back(block);
            }
        }
    }
}

}  // namespace Kestrun::Tools

/*
 * Fills a container with copies of one tile and spaces them by the size measured on the first.
 */
#include "Scripts/CoreGameplay/Board/BoardGenerator.h"

#include "Platform/Render/MeshRenderer.h"

void BoardGenerator::OnCreate() {
    _numTile = numRow > 0 && numColumn > 0 ? numRow * numColumn : 0;
    Generate();
}

void BoardGenerator::Generate() {
    tiles.clear();
    if (_numTile == 0 || !tilePrefab) return;
    Node* container = tileContainer ? tileContainer.Get() : &node();
    for (int i = 0; i < _numTile; ++i) tiles.emplace_back(SceneManager::Instantiate(tilePrefab, container, "tile"));
    // Every copy is alike: the first one gives the size of them all.
    const MeshRenderer* renderer = tiles.front()->GetInChildren<MeshRenderer>();
    // With no renderer the size is zero and every copy lands on the origin.
    _tileSize = renderer ? renderer->WorldBounds().Size() : Vec3(0);
    // Integer division drops the half: with 4 columns and distanceRatio 0, (1 - 4) / 2 gives -1,
    // so x runs through -1, 0, 1 and 2 tile widths.
    for (int i = 0; i < numRow; ++i)
        for (int j = 0; j < numColumn; ++j)
            tiles[j + i * numColumn]->SetPosition(
                {_tileSize.x * (distanceRatio + float(j) + float((1 - numColumn) / 2)), 0,
                 _tileSize.z * (float((numRow - 1) / 2) - (distanceRatio + float(i)))});
}

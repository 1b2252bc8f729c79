/*
 * Finds the tile's obstacle if none is set, then matches its visibility to the flag.
 */
#include "Scripts/CoreGameplay/Board/BoardTile.h"

#include "Features/ObstacleTile/ObstacleTile.h"
#include "Platform/Scene/Node.h"

void BoardTile::OnValidate() {
    if (!obstacleTile)
        for (const auto& child : node().Children())
            if (ObstacleTile* found = child->GetInChildren<ObstacleTile>(true)) {
                obstacleTile = found;
                break;
            }
    // An obstacle set beforehand is switched too.
    if (ObstacleTile* obstacle = obstacleTile.Get()) obstacle->node().SetActive(isObstacleTile);
}

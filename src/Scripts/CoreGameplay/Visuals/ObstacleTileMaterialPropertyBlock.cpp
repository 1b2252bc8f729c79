/*
 * Tints an obstacle tile by writing its faction's colour into the property block, then applying
 * it.
 */
#include "Scripts/CoreGameplay/Visuals/ObstacleTileMaterialPropertyBlock.h"

#include "Scripts/Utility/FactionUtility.h"

void ObstacleTileMaterialPropertyBlock::SetFaction(GameEnum::GameFaction faction) {
    Block().SetColor("_Color", FactionUtility::GetColorForFaction(faction));
    Apply();
}

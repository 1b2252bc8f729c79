/*
 * Picks the material by the colour's numeric value; an index past the list leaves the renderer as
 * it was.
 */
#include "Scripts/CoreGameplay/Blocks/BlockFaction.h"

#include "Platform/Render/MeshRenderer.h"

void BlockFaction::SetFaction() {
    const auto index = size_t(faction);
    if (MeshRenderer* renderer = blockRenderer.Get(); renderer && index < materials.size())
        renderer->SetSharedMaterial(materials[index]);
}

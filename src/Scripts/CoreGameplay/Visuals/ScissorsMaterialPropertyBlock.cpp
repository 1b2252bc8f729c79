/*
 * Writes the faction's colour into the property block and hands it to material index 0 directly,
 * not through Apply.
 */
#include "Scripts/CoreGameplay/Visuals/ScissorsMaterialPropertyBlock.h"

#include "Platform/Render/MeshRenderer.h"
#include "Scripts/Utility/FactionUtility.h"

void ScissorsMaterialPropertyBlock::SetFaction(GameEnum::GameFaction faction) {
    Block().SetColor("_Color", FactionUtility::GetColorForFaction(faction));
    if (MeshRenderer* renderer = _renderer.Get()) renderer->SetPropertyBlock(Block(), 0);
}

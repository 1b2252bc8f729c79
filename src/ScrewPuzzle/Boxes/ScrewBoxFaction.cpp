/*
 * Stores a box's colour and puts the matching body and lid materials on its renderers.
 */
#include "ScrewPuzzle/Boxes/ScrewBoxFaction.h"

#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"

namespace {
void Show(MeshRenderer* renderer, const std::shared_ptr<Material>& material) {
    if (renderer && material) renderer->SetSharedMaterial(material);
}
}  // namespace

void ScrewBoxFaction::SetFaction(GameEnum::GameFaction faction) {
    _faction = faction;
    const size_t index = size_t(faction);
    // A colour beyond the table is still remembered, but the looks stay as they were.
    if (index >= screwBoxFactionsData.size()) return;
    Show(boxSpriteRenderer.Get(), screwBoxFactionsData[index].boxSprite);
    Show(boxLidSpriteRenderer.Get(), screwBoxFactionsData[index].boxLid);
}

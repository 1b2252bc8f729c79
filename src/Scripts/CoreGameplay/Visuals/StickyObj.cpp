/*
 * Picks the shared material at the faction's index in the container's list; an index past the end
 * leaves the current material in place.
 */
#include "Scripts/CoreGameplay/Visuals/StickyObj.h"

#include "Platform/Render/MeshRenderer.h"
#include "Scripts/CoreGameplay/Visuals/BlockMaterialsContainer.h"

void StickyObj::OnValidate() {
    if (!_meshRenderer) _meshRenderer = Get<MeshRenderer>();
    if (!blockMaterialsContainer || !_meshRenderer) return;
    const auto& materials = blockMaterialsContainer->BlockMaterials();
    if (size_t(faction) < materials.size()) _meshRenderer->SetSharedMaterial(materials[size_t(faction)]);
}

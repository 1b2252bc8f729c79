/*
 * Sets a screw's look in two ways: by swapping the material in the renderer's first slot, and
 * through one property block. That block holds both the secondary colour and the outline width, so
 * applying one keeps the other.
 */
#include "ScrewPuzzle/Screws/ScrewMaterialPropertyBlock.h"

#include "Platform/Core/Random.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshOutline.h"
#include "Platform/Render/MeshRenderer.h"

void ScrewMaterialPropertyBlock::OnCreate() {
    if (!meshRenderer) meshRenderer = Get<MeshRenderer>();
}

void ScrewMaterialPropertyBlock::SetColor(GameEnum::GameFaction faction) {
    MeshRenderer* renderer = meshRenderer.Get();
    const size_t index = size_t(faction);
    // A faction without a material leaves the present look untouched.
    if (!renderer || index >= materials.size() || !materials[index]) return;
    if (renderer->materials.empty())
        renderer->materials.push_back(materials[index]);
    else
        renderer->materials[0] = materials[index];
    _propertyBlock.SetColor(secondaryColorReference, materials[index]->GetColor(colorReference) * kSecondaryColorShade);
    Apply();
}

void ScrewMaterialPropertyBlock::SetColor(Vec4) {
    // An empty list must stop here, since size() - 1 would wrap round to a huge upper bound.
    if (materials.empty()) return;
    std::uniform_int_distribution<size_t> pick(0, materials.size() - 1);
    if (MeshRenderer* renderer = meshRenderer.Get(); renderer && !renderer->materials.empty())
        renderer->materials[0] = materials[pick(Random::Engine())];
}

void ScrewMaterialPropertyBlock::SetOutlineWidth(float value) {
    _propertyBlock.SetFloat(outlineWidthReference, value);
    Apply();
    if (MeshOutline* line = outline.Get()) {
        // A width of 1.6 gives (1.6 - 0.5) * 2.5 = 2.75 pixels; at 0.5 the outline is switched
        // off.
        line->width = (value - kRestingOutlineWidth) * kOutlinePixelsPerWidth;
        line->SetEnabled(value > kRestingOutlineWidth);
    }
}

void ScrewMaterialPropertyBlock::Apply() {
    if (MeshRenderer* renderer = meshRenderer.Get()) renderer->SetPropertyBlock(_propertyBlock, 0);
}

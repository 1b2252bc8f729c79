/*
 * Writes a colour into the component's own property block and applies that block to the renderer,
 * if there is one.
 */
#include "ScrewPuzzle/Boxes/ScrewBoxMaterialPropertyBlock.h"

#include "Platform/Render/MeshRenderer.h"

void ScrewBoxMaterialPropertyBlock::SetColor(Vec4 color) {
    _propertyBlock.SetColor(colorReference, color);
    if (MeshRenderer* target = renderer.Get()) target->SetPropertyBlock(_propertyBlock);
}

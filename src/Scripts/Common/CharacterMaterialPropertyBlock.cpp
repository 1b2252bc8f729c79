/*
 * Colours one renderer through its own property block, starting from opaque green. SetColor runs
 * Init itself, so it also works before OnCreate, though OnCreate then sets the start colour over
 * it.
 */
#include "Scripts/Common/CharacterMaterialPropertyBlock.h"

#include "Platform/Render/MeshRenderer.h"

namespace {
constexpr Vec4 kStartColor{0, 1, 0, 1};
}

void CharacterMaterialPropertyBlock::OnCreate() {
    Init();
    SetColor(kStartColor);
}

void CharacterMaterialPropertyBlock::Init() {
    if (!_renderer) _renderer = Get<MeshRenderer>();
    if (!_propertyBlock) _propertyBlock.emplace();
}

void CharacterMaterialPropertyBlock::SetColor(Vec4 color) {
    Init();
    _propertyBlock->SetColor(colorReference, color);
    if (MeshRenderer* renderer = _renderer.Get()) renderer->SetPropertyBlock(*_propertyBlock);
}

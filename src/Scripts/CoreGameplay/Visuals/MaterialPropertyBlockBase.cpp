/*
 * Finds the renderer and creates the property block on first need. Block() calls Init itself, so
 * derived visuals can write values before OnCreate has run.
 */
#include "Scripts/CoreGameplay/Visuals/MaterialPropertyBlockBase.h"

#include "Platform/Render/MeshRenderer.h"

void MaterialPropertyBlockBase::Init() {
    if (!_renderer) _renderer = Get<MeshRenderer>();
    if (!_propertyBlock) _propertyBlock.emplace();
}

const MaterialPropertyBlock& MaterialPropertyBlockBase::PropertyBlock() { return Block(); }

MaterialPropertyBlock& MaterialPropertyBlockBase::Block() {
    if (!_propertyBlock) Init();
    return *_propertyBlock;
}

void MaterialPropertyBlockBase::Apply() {
    if (MeshRenderer* renderer = _renderer.Get()) renderer->SetPropertyBlock(Block());
}

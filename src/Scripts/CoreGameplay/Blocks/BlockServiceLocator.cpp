/*
 * Fills a block's component handles from its own object, on creation and on validation, and
 * measures the block through them, so both sizes read zero until the handles are filled.
 */
#include "Scripts/CoreGameplay/Blocks/BlockServiceLocator.h"

#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Blocks/BlockCollider.h"
#include "Scripts/CoreGameplay/Blocks/BlockFaction.h"
#include "Scripts/CoreGameplay/Visuals/BlockMaterialPropertyBlock.h"

// Overwrites every handle with what the object holds now; a component added later is not seen
// until the next call.
void BlockServiceLocator::Fetch() {
    block = Get<BaseBlock>();
    blockFaction = Get<BlockFaction>();
    blockCollider = Get<BlockCollider>();
    blockMaterialPropertyBlock = Get<BlockMaterialPropertyBlock>();
    meshFilter = Get<MeshFilter>();
    meshRenderer = Get<MeshRenderer>();
}

Vec3 BlockServiceLocator::Size() const { return meshRenderer ? meshRenderer->WorldBounds().Size() : Vec3(0); }

Vec3 BlockServiceLocator::MeshSize() const {
    return meshFilter && meshFilter->mesh ? meshFilter->mesh->Bounds().Size() : Vec3(0);
}

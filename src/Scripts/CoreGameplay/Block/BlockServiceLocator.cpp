/*
 * Gathers a block's components in one place, so that other code need not look each one up.
 */
#include "Scripts/CoreGameplay/Block/BlockServiceLocator.h"

#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Scripts/CoreGameplay/Block/BaseBlock.h"
#include "Scripts/CoreGameplay/Block/BlockCollider.h"
#include "Scripts/CoreGameplay/Block/BlockFaction.h"
#include "Scripts/CoreGameplay/Visual/BlockMaterialPropertyBlock.h"

// Has to run before the fields or Size are used; running it again refreshes them.
void BlockServiceLocator::Fetch() {
    block = Get<BaseBlock>();
    blockFaction = Get<BlockFaction>();
    blockCollider = Get<BlockCollider>();
    blockMaterialPropertyBlock = Get<BlockMaterialPropertyBlock>();
    meshFilter = Get<MeshFilter>();
    meshRenderer = Get<MeshRenderer>();
}

// Zero until a renderer has been fetched.
Vec3 BlockServiceLocator::Size() const { return meshRenderer ? meshRenderer->WorldBounds().Size() : Vec3(0); }

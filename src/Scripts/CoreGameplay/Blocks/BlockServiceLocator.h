#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

class BaseBlock;
class BlockCollider;
class BlockFaction;
class BlockMaterialPropertyBlock;
class MeshFilter;
class MeshRenderer;

/// The components of a block's own object, found once so that every part of the block reaches the others quickly.
class BlockServiceLocator : public Component {
public:
    Handle<BaseBlock> block;
    Handle<BlockFaction> blockFaction;
    Handle<BlockCollider> blockCollider;
    Handle<BlockMaterialPropertyBlock> blockMaterialPropertyBlock;
    Handle<MeshFilter> meshFilter;
    Handle<MeshRenderer> meshRenderer;

    /// Looks the components up again on the block's object.
    void Fetch();
    /// The world size of the block's drawn mesh (zero without a renderer).
    Vec3 Size() const;
    /// The size of the block's mesh in its own units (zero without one).
    Vec3 MeshSize() const;

protected:
    void OnValidate() override { Fetch(); }
    void OnCreate() override { Fetch(); }
};

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Renderable.h"

class Mesh;
class MeshFilter;

/// Draws the mesh of the node's MeshFilter with its materials, one per submesh.
///
/// Materials are shared: changing one changes every renderer that uses it. A property block set on the renderer lays
/// its own values over them for this renderer alone; the renderer keeps a copy, so later changes to the caller's
/// block show only once it is set again.
namespace render_internal {
class ShadowBatch;
}

class MeshRenderer : public Renderable {
    friend class render_internal::ShadowBatch;

public:
    MeshRenderer() { drawsThroughGraphics = true; }
    explicit MeshRenderer(std::shared_ptr<Material> material) : MeshRenderer() {
        materials.push_back(std::move(material));
    }

    /// One material per submesh; submeshes past the end use the last one.
    std::vector<std::shared_ptr<Material>> materials;
    bool receiveShadows = true;

    /// The first material.
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// A copy of the first material for this renderer alone, made on the first call; later calls return it.
    Material& OwnMaterial();

    /// Copies `block` over every material (an empty block removes the overrides).
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    /// Copies `block` over the material at `materialIndex` alone, in place of the block for all.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
    /// Copies the block in use into `block` (empty when there is none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const;
    bool HasPropertyBlock() const;

    /// The mesh drawn: the MeshFilter's (a BlendShapeRenderer's own, shaped by its weights).
    virtual const Mesh* DrawnMesh() const;
    /// The box the mesh fills in world space (empty, at the node, when there is no mesh).
    Bounds WorldBounds() const;

    void Draw(const DrawContext& context) override;
    int RenderQueue() const override;
    bool WorldBounds(Bounds& bounds) const override;
    const void* BatchKey() const override { return materials.empty() ? nullptr : materials.front().get(); }

protected:
    MeshFilter* Filter() const;
    const MaterialPropertyBlock* BlockFor(int materialIndex) const;

private:
    std::optional<MaterialPropertyBlock> _block;
    std::vector<std::optional<MaterialPropertyBlock>> _blocksPerMaterial;
    mutable Handle<MeshFilter> _filter;
    mutable Bounds _worldBounds;
    mutable unsigned _boundsPose = 0, _boundsMesh = 0;
    mutable const Mesh* _boundsOf = nullptr;
    bool _ownsMaterial = false;
};

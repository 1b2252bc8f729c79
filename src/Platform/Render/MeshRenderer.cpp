/*
 * Draws a mesh one submesh at a time, pairing each with a material and at most one property block.
 * DrawnMesh is the single source for both drawing and bounds, so an override changes the two
 * together. The filter handle and the world box are cached in mutable fields, because const
 * queries fill them on demand.
 */
#include "Platform/Render/MeshRenderer.h"

#include "Platform/Render/Graphics.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Scene/Node.h"

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
    // Gives the returned reference something lasting to point at when there are no materials.
    static const std::shared_ptr<Material> none;
    return materials.empty() ? none : materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty())
        materials.push_back(std::move(material));
    else
        materials.front() = std::move(material);
    // The incoming material may be used elsewhere, so the next OwnMaterial call must clone again.
    _ownsMaterial = false;
}

Material& MeshRenderer::OwnMaterial() {
    if (materials.empty()) materials.push_back(Material::Create());
    // Clones once, so edits through the result leave other users of the old material alone. A null
    // first slot gets a new material instead.
    if (!_ownsMaterial) {
        materials.front() = materials.front() ? materials.front()->Clone() : Material::Create();
        _ownsMaterial = true;
    }
    return *materials.front();
}

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    if (block.IsEmpty())
        _block.reset();
    else
        _block = block;
}

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0) return;
    // Grows the list just far enough: index 2 on an empty list makes three entries, the first two
    // unset.
    if (_blocksPerMaterial.size() <= size_t(materialIndex)) _blocksPerMaterial.resize(size_t(materialIndex) + 1);
    if (block.IsEmpty())
        _blocksPerMaterial[size_t(materialIndex)].reset();
    else
        _blocksPerMaterial[size_t(materialIndex)] = block;
}

void MeshRenderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    block = _block ? *_block : MaterialPropertyBlock{};
}

void MeshRenderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
    // Reports this index's own block without falling back to the block for all, unlike BlockFor.
    const MaterialPropertyBlock* own = materialIndex >= 0 && size_t(materialIndex) < _blocksPerMaterial.size() &&
                                               _blocksPerMaterial[size_t(materialIndex)]
                                           ? &*_blocksPerMaterial[size_t(materialIndex)]
                                           : nullptr;
    block = own ? *own : MaterialPropertyBlock{};
}

bool MeshRenderer::HasPropertyBlock() const {
    if (_block) return true;
    for (auto& b : _blocksPerMaterial)
        if (b) return true;
    return false;
}

// A block set for the index replaces the general one whole; the two are not merged. The pointer
// refers to the renderer's own storage, so setting blocks again can invalidate it.
const MaterialPropertyBlock* MeshRenderer::BlockFor(int materialIndex) const {
    if (size_t(materialIndex) < _blocksPerMaterial.size() && _blocksPerMaterial[size_t(materialIndex)])
        return &*_blocksPerMaterial[size_t(materialIndex)];
    return _block ? &*_block : nullptr;
}

MeshFilter* MeshRenderer::Filter() const {
    if (!_filter) _filter = Get<MeshFilter>();
    return _filter.Get();
}

const Mesh* MeshRenderer::DrawnMesh() const {
    MeshFilter* filter = Filter();
    return filter ? filter->mesh.get() : nullptr;
}

bool MeshRenderer::WorldBounds(Bounds& bounds) const {
    const Mesh* mesh = DrawnMesh();
    if (!mesh) return false;
    const unsigned pose = node().PoseVersion();
    // The box is recomputed when the mesh is swapped, the node's pose changes or the mesh is
    // edited in place; the pointer alone would miss the last two.
    if (_boundsOf != mesh || _boundsPose != pose || _boundsMesh != mesh->Version()) {
        _boundsOf = mesh;
        _boundsPose = pose;
        _boundsMesh = mesh->Version();
        _worldBounds = mesh->Bounds().Transformed(node().LocalToWorld());
    }
    bounds = _worldBounds;
    return true;
}

Bounds MeshRenderer::WorldBounds() const {
    // This zero-sized box survives when the call below finds no mesh and returns false.
    Bounds b{node().Position(), Vec3(0)};
    WorldBounds(b);
    return b;
}

int MeshRenderer::RenderQueue() const {
    const auto& material = SharedMaterial();
    const int queue = material ? material->RenderQueue() : kOpaque;
    // A see-through draw must come after what it shows through.
    if (queue < kFirstBlendedQueue && Graphics::IsSeeThrough(BlockFor(0))) return kTransparent;
    return queue;
}

void MeshRenderer::Draw(const DrawContext& context) {
    const Mesh* mesh = DrawnMesh();
    // The empty check also protects the size() - 1 below from wrapping round.
    if (!mesh || materials.empty()) return;
    const Mat4& model = node().LocalToWorld();
    const int subMeshes = mesh->SubMeshCount();
    for (int i = 0; i < subMeshes; ++i) {
        // With two materials and four submeshes, the submeshes take materials 0, 1, 1, 1. Blocks
        // still go by submesh index, and a null material skips its submesh.
        const auto& material = materials[std::min(size_t(i), materials.size() - 1)];
        if (material) Graphics::DrawMesh(context, *mesh, i, *material, model, BlockFor(i), receiveShadows);
    }
}

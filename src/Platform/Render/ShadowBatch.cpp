/*
 * Merges shadow casters into one world-space mesh so that they draw in at most three calls, one
 * for each cull mode. Gather runs first: it moves the casters it can merge out of the caller's
 * list and rebuilds the mesh if their recorded state differs from that of the last build. Draw
 * then submits the mesh, while the casters left in the list are for the caller to draw.
 */
#include "Platform/Render/ShadowBatch.h"

#include <algorithm>

#include "Platform/Render/Graphics.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/RenderInternal.h"
#include "Platform/Scene/Node.h"

namespace render_internal {

void ShadowBatch::Gather(std::vector<Renderable*>& casters) {
    _entries.clear();
    _taken.clear();
    // Whether every submesh casts (or skips) its shadow through the plain shadow build.
    const auto batchable = [](const MeshRenderer& renderer, const Mesh& mesh) {
        if (renderer.materials.empty() || mesh.Positions().empty()) return false;
        for (int i = 0; i < mesh.SubMeshCount(); ++i) {
            // When there are more submeshes than materials the last material serves the rest:
            // three submeshes with two materials use 0, 1, 1.
            const auto& material = renderer.materials[std::min(size_t(i), renderer.materials.size() - 1)];
            if (!material || material->IsTransparent()) continue;
            MaterialShader* shader = material->Program();
            MaterialShader* shadow = shader ? shader->ShadowShader() : nullptr;
            // One submesh that needs a feature build keeps the whole renderer out, since a caster
            // is taken entirely or not at all.
            if (shadow && !shadow->IsPlainFor(*material, renderer.BlockFor(i))) return false;
        }
        return true;
    };
    std::erase_if(casters, [&](Renderable* caster) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(caster);
        const Mesh* mesh = renderer ? renderer->DrawnMesh() : nullptr;
        if (!mesh || !batchable(*renderer, *mesh)) return false;
        // The versions stand in for comparing transforms and vertices. Entries are compared in
        // order, so the same casters in another order also cause a rebuild.
        _entries.push_back({caster, caster->node().PoseVersion(), mesh, mesh->Version()});
        _taken.push_back(caster);
        return true;
    });
    if (_entries != _built) Rebuild(_taken);
}

void ShadowBatch::Rebuild(const std::vector<Renderable*>& taken) {
    _built = _entries;
    std::vector<Vec3> positions;
    std::vector<uint32_t> byCull[3];
    for (Renderable* caster : taken) {
        // The cast holds because Gather takes only casters that passed its dynamic_cast to
        // MeshRenderer.
        const auto& renderer = static_cast<const MeshRenderer&>(*caster);
        const Mesh& mesh = *renderer.DrawnMesh();
        const Mat4& model = renderer.node().LocalToWorld();
        // A mirroring transform turns the faces inside out: the winding is reversed to keep them facing out.
        const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
        // Indices are shifted by the vertices already merged: after a mesh of 24 vertices, index 5
        // of the next becomes 29.
        const auto first = uint32_t(positions.size());
        for (const Vec3& p : mesh.Positions()) positions.push_back(Vec3(model * Vec4(p, 1)));
        const auto& indices = mesh.Indices();
        for (int i = 0; i < mesh.SubMeshCount(); ++i) {
            const auto& material = renderer.materials[std::min(size_t(i), renderer.materials.size() - 1)];
            // Has to skip the same submeshes that Gather let through as casting nothing.
            if (!material || material->IsTransparent() || !material->Program() || !material->Program()->ShadowShader())
                continue;
            auto& out = byCull[int(material->cull)];
            const Mesh::SubMesh range = mesh.GetSubMesh(i);
            const uint32_t end = std::min<uint32_t>(range.firstIndex + range.indexCount, uint32_t(indices.size()));
            // Only whole triangles are copied: a range of 7 indices gives two, and the last index
            // is dropped.
            for (uint32_t t = range.firstIndex; t + 2 < end; t += 3) {
                out.push_back(first + indices[t]);
                out.push_back(first + indices[mirrored ? t + 2 : t + 1]);
                out.push_back(first + indices[mirrored ? t + 1 : t + 2]);
            }
        }
    }
    std::vector<uint32_t> indices;
    std::vector<Mesh::SubMesh> subMeshes;
    for (const auto& part : byCull) {
        // Empty parts get a submesh as well, so that the submesh index always equals the cull mode
        // Draw asks for.
        subMeshes.push_back({uint32_t(indices.size()), uint32_t(part.size())});
        indices.insert(indices.end(), part.begin(), part.end());
    }
    _mesh->SetPositions(std::move(positions));
    _mesh->SetIndices(std::move(indices));
    _mesh->SetSubMeshes(std::move(subMeshes));
}

void ShadowBatch::Draw(const DrawContext& context) {
    if (_built.empty()) return;
    for (int cull = 0; cull < 3; ++cull) {
        if (_mesh->GetSubMesh(cull).indexCount == 0) continue;
        auto& material = _materials[cull];
        if (!material) {
            material = Material::Create("Lit");
            material->cull = Material::Cull(cull);
        }
        // The vertices are already in world space, hence the identity matrix.
        Graphics::DrawMesh(context, *_mesh, cull, *material, Mat4(1), nullptr, true);
    }
}

}  // namespace render_internal

#pragma once

// The shadow pass's casters merged into one mesh. Renderer-internal.

#include <memory>
#include <vector>

#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"

class Renderable;
struct DrawContext;

namespace render_internal {

/// Casters whose shadows draw with the plain shadow build (no clip-away, no bounds) go into one mesh in world space,
/// a submesh for each way of culling faces: the shadow pass then takes a few draws however many things stand on the
/// board. The mesh is remade only in a frame where one of them moved, changed its mesh, came or went.
class ShadowBatch {
public:
    /// Takes out of `casters` the ones the batch draws, leaving those that must draw alone.
    void Gather(std::vector<Renderable*>& casters);
    void Draw(const DrawContext& context);

private:
    struct Entry {
        const Renderable* renderer;
        unsigned pose;
        const Mesh* mesh;
        unsigned meshVersion;
        bool operator==(const Entry&) const = default;
    };
    void Rebuild(const std::vector<Renderable*>& taken);

    std::vector<Entry> _entries, _built;
    std::vector<Renderable*> _taken;
    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
    std::shared_ptr<Material> _materials[3];
};

}  // namespace render_internal

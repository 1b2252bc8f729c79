#pragma once

#include <memory>
#include <vector>

#include "Platform/Render/MeshRenderer.h"

/// A mesh renderer whose mesh is bent by blend shapes: each shape's weight runs from 0 (the base shape) to 100 (the
/// target), and beyond, which carries the movement on past the target.
class BlendShapeRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// The mesh with the shapes; when empty, the MeshFilter's.
    std::shared_ptr<Mesh> sharedMesh;

    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;
    int BlendShapeCount() const;

    /// The mesh as the weights shape it, made again when a weight or the mesh changes.
    const Mesh* DrawnMesh() const override;

private:
    const Mesh* Source() const;

    std::vector<float> _weights;
    mutable std::unique_ptr<Mesh> _shaped;
    mutable const Mesh* _shapedFrom = nullptr;
    mutable unsigned _shapedVersion = 0;
    mutable bool _dirty = true;
};

/*
 * Adds weighted blend shape offsets to a mesh's positions and normals and caches the result.
 * Setting a changed weight only marks the cache stale; DrawnMesh rebuilds it when next asked, and
 * also when the source mesh or its version differs. With all weights zero the source itself is
 * returned.
 */
#include "Platform/Render/BlendShapeRenderer.h"

#include "Platform/Core/Log.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"

const Mesh* BlendShapeRenderer::Source() const {
    if (sharedMesh) return sharedMesh.get();
    return MeshRenderer::DrawnMesh();
}

int BlendShapeRenderer::BlendShapeCount() const {
    const Mesh* source = Source();
    return source ? source->BlendShapeCount() : 0;
}

void BlendShapeRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) {
        Log::Warning("BlendShapeRenderer: no blend shape {} (the mesh has {})", index, BlendShapeCount());
        return;
    }
    // The list grows only as far as the highest index set; weights beyond it read as 0.
    if (_weights.size() <= size_t(index)) _weights.resize(size_t(index) + 1, 0.f);
    if (_weights[size_t(index)] == weight) return;
    _weights[size_t(index)] = weight;
    _dirty = true;
}

float BlendShapeRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && size_t(index) < _weights.size() ? _weights[size_t(index)] : 0.f;
}

const Mesh* BlendShapeRenderer::DrawnMesh() const {
    const Mesh* source = Source();
    if (!source) return nullptr;
    bool anyWeight = false;
    for (float w : _weights) anyWeight |= w != 0;
    if (!anyWeight) return source;
    if (!_dirty && _shapedFrom == source && _shapedVersion == source->Version()) return _shaped.get();

    if (!_shaped || _shapedFrom != source || _shapedVersion != source->Version())
        _shaped = std::make_unique<Mesh>(*source);
    _shapedFrom = source;
    _shapedVersion = source->Version();
    _dirty = false;
    // Each rebuild starts from the source's own positions, so offsets from earlier weights never
    // pile up.
    std::vector<Vec3> positions = source->Positions();
    std::vector<Vec3> normals = source->Normals();
    for (size_t s = 0; s < _weights.size() && int(s) < source->BlendShapeCount(); ++s) {
        // A weight of 50 adds half of each offset, 150 one and a half times it.
        const float t = _weights[s] / 100.f;
        if (t == 0) continue;
        const auto& shape = source->GetBlendShape(int(s));
        for (size_t i = 0; i < positions.size(); ++i) positions[i] += shape.deltaPositions[i] * t;
        for (size_t i = 0; i < shape.deltaNormals.size() && i < normals.size(); ++i)
            normals[i] += shape.deltaNormals[i] * t;
    }
    // Added offsets change a normal's length; a zero normal is left alone because normalizing it
    // would divide by zero.
    if (!source->Normals().empty())
        for (auto& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : n;
    _shaped->SetPositions(std::move(positions));
    _shaped->SetNormals(std::move(normals));
    return _shaped.get();
}

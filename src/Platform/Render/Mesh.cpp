/*
 * Keeps the vertex streams on the CPU and derives the bounds and the GPU buffers from them on
 * demand. Changes raise _version through Changed(); Bounds() and Bind() compare it with the
 * version they last worked from and redo the work only when it differs. _version starts at 1 and
 * the remembered ones at 0, so the first use does the work. ReleaseGpu() skips handles that are 0,
 * so a mesh that was not drawn can be built and destroyed without a GL context.
 */
#include "Platform/Render/Mesh.h"

#include <GLES3/gl3.h>

#include <map>
#include <tuple>

#include "Platform/Core/Log.h"

namespace {
// What one vertex takes on the GPU: colours as bytes keep the buffer small, which software rendering feels.
struct GpuVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    uint8_t color[4];
};
static_assert(sizeof(GpuVertex) == 36);

// Adding 0.5 rounds to the nearest step instead of down: 0.5 gives 127.5 + 0.5 = 128, and 1 gives
// 255.5, cut to 255.
uint8_t ToByte(float v) { return uint8_t(Math::Clamp01(v) * 255.f + 0.5f); }

// Normals averaged over vertices at the same place (to a thousandth of a unit).
std::vector<Vec3> WeldedNormals(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals) {
    using Key = std::tuple<int, int, int>;
    // Rounding puts almost equal positions under one key: 0.4996 and 0.5004 both become 500, while
    // 0.5006 becomes 501 and stays apart.
    auto key = [](Vec3 p) {
        return Key{int(std::lround(p.x * 1000)), int(std::lround(p.y * 1000)), int(std::lround(p.z * 1000))};
    };
    std::map<Key, Vec3> sums;
    for (size_t i = 0; i < positions.size(); ++i) sums[key(positions[i])] += i < normals.size() ? normals[i] : Vec3(0);
    std::vector<Vec3> welded(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vec3 sum = sums[key(positions[i])];
        // Opposite normals can cancel to about zero, which has no direction to normalize, so such
        // a vertex gets a zero normal.
        welded[i] = glm::length(sum) > Math::kEpsilon ? glm::normalize(sum) : Vec3(0);
    }
    return welded;
}
}  // namespace

// Lists the copied members by hand, so a new CPU-side member has to be added here too. The GL
// handles keep their default 0: were they copied, both destructors would delete the same buffers.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      _positions(other._positions),
      _normals(other._normals),
      _uvs(other._uvs),
      _colors(other._colors),
      _indices(other._indices),
      _subMeshes(other._subMeshes),
      _blendShapes(other._blendShapes),
      _outlineNormals(other._outlineNormals) {}

Mesh::~Mesh() { ReleaseGpu(); }

void Mesh::Changed() { ++_version; }

void Mesh::SetPositions(std::vector<Vec3> positions) {
    _positions = std::move(positions);
    Changed();
}
void Mesh::SetNormals(std::vector<Vec3> normals) {
    _normals = std::move(normals);
    Changed();
}
void Mesh::SetUvs(std::vector<Vec2> uvs) {
    _uvs = std::move(uvs);
    Changed();
}
void Mesh::SetColors(std::vector<Vec4> colors) {
    _colors = std::move(colors);
    Changed();
}
void Mesh::SetIndices(std::vector<uint32_t> indices) {
    _indices = std::move(indices);
    // The old ranges point into the replaced list, so they go; call SetSubMeshes after SetIndices.
    _subMeshes.clear();
    Changed();
}
// The version goes up before the caller writes, so a write through a reference kept past the next
// Bind() or Bounds() goes unnoticed.
std::vector<Vec3>& Mesh::EditPositions() {
    Changed();
    return _positions;
}
std::vector<Vec3>& Mesh::EditNormals() {
    Changed();
    return _normals;
}
std::vector<Vec4>& Mesh::EditColors() {
    Changed();
    return _colors;
}

// The outline request and the GPU buffers stay; Bind() returns false until there are positions and
// indices again.
void Mesh::Clear() {
    _positions.clear();
    _normals.clear();
    _uvs.clear();
    _colors.clear();
    _indices.clear();
    _subMeshes.clear();
    _blendShapes.clear();
    Changed();
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
    _subMeshes = std::move(subMeshes);
    Changed();
}

// An index out of range takes the nearest submesh: with three of them, 5 gives the last and -1 the
// first.
Mesh::SubMesh Mesh::GetSubMesh(int index) const {
    if (_subMeshes.empty()) return {0, uint32_t(_indices.size())};
    return _subMeshes[std::clamp(index, 0, int(_subMeshes.size()) - 1)];
}

// Reads positions without a range check, so every index must be below the vertex count. Vertices
// doubled along an edge are summed apart, which keeps that edge hard.
void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(_positions.size(), Vec3(0));
    for (size_t t = 0; t + 2 < _indices.size(); t += 3) {
        const uint32_t a = _indices[t], b = _indices[t + 1], c = _indices[t + 2];
        // The cross product's length is twice the area: larger faces weigh more.
        const Vec3 n = glm::cross(_positions[b] - _positions[a], _positions[c] - _positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex that no triangle uses, or whose triangles have no area, has nothing to normalize
    // and gets up.
    for (auto& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
    _normals = std::move(normals);
    Changed();
}

const Bounds& Mesh::Bounds() const {
    if (_boundsVersion != _version) {
        _boundsVersion = _version;
        if (_positions.empty()) {
            _bounds = {};
        } else {
            Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
            for (const Vec3& p : _positions) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            // Inside the class, plain `Bounds` names this method; `::Bounds` reaches the type.
            _bounds = ::Bounds::FromMinMax(lo, hi);
        }
    }
    return _bounds;
}

void Mesh::AddBlendShape(std::string shapeName, std::vector<Vec3> deltaPositions, std::vector<Vec3> deltaNormals) {
    // A shape of the wrong size is logged and dropped. The check is against the present vertex
    // count, so set the positions first.
    if (deltaPositions.size() != _positions.size() ||
        (!deltaNormals.empty() && deltaNormals.size() != _positions.size())) {
        Log::Error("Mesh \"{}\": blend shape \"{}\" has {} offsets for {} vertices", name, shapeName,
                   deltaPositions.size(), _positions.size());
        return;
    }
    _blendShapes.push_back({std::move(shapeName), std::move(deltaPositions), std::move(deltaNormals)});
    Changed();
}

// Names are not kept unique; the first match wins.
int Mesh::BlendShapeIndex(std::string_view shapeName) const {
    for (size_t i = 0; i < _blendShapes.size(); ++i)
        if (_blendShapes[i].name == shapeName) return int(i);
    return -1;
}

std::shared_ptr<Mesh> Mesh::Combine(std::span<const CombineInstance> parts, bool mergeSubMeshes) {
    auto combined = std::make_shared<Mesh>("Combined");
    bool anyColors = false, anyUvs = false;
    // A first pass, since the combined streams run in parallel: if one part has colours or uvs,
    // the others need fill-in values, or later vertices would read the wrong entries.
    for (auto& part : parts) {
        if (!part.mesh) continue;
        anyColors |= !part.mesh->_colors.empty();
        anyUvs |= !part.mesh->_uvs.empty();
    }
    std::vector<SubMesh> subMeshes;
    for (auto& part : parts) {
        if (!part.mesh) continue;
        const Mesh& m = *part.mesh;
        // Moves this part's indices past the vertices already there: after a part of 24 vertices,
        // index 5 becomes 29.
        const uint32_t base = uint32_t(combined->_positions.size());
        // The inverse transpose keeps normals at right angles to a surface scaled unevenly: a
        // scale of 2 along x turns (1, 1, 0) into (0.5, 1, 0) before normalizing.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (size_t i = 0; i < m._positions.size(); ++i) {
            combined->_positions.push_back(Vec3(part.transform * Vec4(m._positions[i], 1)));
            const Vec3 n = i < m._normals.size() ? m._normals[i] : Vec3(0, 1, 0);
            combined->_normals.push_back(glm::normalize(normalMatrix * n));
            if (anyUvs) combined->_uvs.push_back(i < m._uvs.size() ? m._uvs[i] : Vec2(0));
            if (anyColors) combined->_colors.push_back(i < m._colors.size() ? m._colors[i] : Vec4(1));
        }
        const uint32_t first = uint32_t(combined->_indices.size());
        // A transform that mirrors turns the triangles inside out; swapping two corners turns them back.
        const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0;
        for (size_t t = 0; t + 2 < m._indices.size(); t += 3) {
            combined->_indices.push_back(base + m._indices[t]);
            combined->_indices.push_back(base + m._indices[t + (mirrored ? 2 : 1)]);
            combined->_indices.push_back(base + m._indices[t + (mirrored ? 1 : 2)]);
        }
        // One range per part that has a mesh, whatever submeshes that mesh had of its own.
        subMeshes.push_back({first, uint32_t(combined->_indices.size()) - first});
    }
    if (!mergeSubMeshes) combined->_subMeshes = std::move(subMeshes);
    combined->Changed();
    return combined;
}

void Mesh::RequestOutlineNormals() {
    // A repeated request must not raise the version, or a caller asking each frame would force an
    // upload each time.
    if (_outlineNormals) return;
    _outlineNormals = true;
    Changed();
}

void Mesh::ReleaseGpu() const {
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_ibo) glDeleteBuffers(1, &_ibo);
    if (_outlineVbo) glDeleteBuffers(1, &_outlineVbo);
    _vao = _vbo = _ibo = _outlineVbo = 0;
    _gpuVersion = 0;
    // With the counts at 0, the next Upload allocates with glBufferData instead of writing into
    // new buffers that have no storage yet.
    _gpuVertexCount = _gpuIndexCount = 0;
}

void Mesh::Upload() const {
    std::vector<GpuVertex> vertices(_positions.size());
    for (size_t i = 0; i < _positions.size(); ++i) {
        GpuVertex& v = vertices[i];
        v.position = _positions[i];
        v.normal = i < _normals.size() ? _normals[i] : Vec3(0, 1, 0);
        v.uv = i < _uvs.size() ? _uvs[i] : Vec2(0);
        const Vec4 c = i < _colors.size() ? _colors[i] : Vec4(1);
        v.color[0] = ToByte(c.r);
        v.color[1] = ToByte(c.g);
        v.color[2] = ToByte(c.b);
        v.color[3] = ToByte(c.a);
    }
    if (!_vao) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vbo);
        glGenBuffers(1, &_ibo);
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        const auto stride = GLsizei(sizeof(GpuVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, color)));
        // The vertex array records the index buffer bound here, so binding _vao is enough to reach
        // it later. The GL_ARRAY_BUFFER binding is not recorded and is made again below.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    } else {
        glBindVertexArray(_vao);
    }
    // A mesh that changes after its first upload (a blend shape, a growing trail) keeps changing: hint so.
    const GLenum usage = _uploads > 0 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // An unchanged count lets the data go into the existing storage; 40 vertices growing to 44
    // need a new allocation.
    if (int(vertices.size()) == _gpuVertexCount && _uploads > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices.size() * sizeof(GpuVertex)), vertices.data());
    else
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GpuVertex)), vertices.data(), usage);
    if (int(_indices.size()) == _gpuIndexCount && _uploads > 0)
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(_indices.size() * 4), _indices.data());
    else
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_indices.size() * 4), _indices.data(), usage);

    if (_outlineNormals) {
        if (!_outlineVbo) glGenBuffers(1, &_outlineVbo);
        const auto welded = WeldedNormals(_positions, _normals);
        // Must be bound before glVertexAttribPointer, which ties attribute 4 to the buffer bound
        // at that moment; the other attributes stay with _vbo.
        glBindBuffer(GL_ARRAY_BUFFER, _outlineVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(welded.size() * sizeof(Vec3)), welded.data(), usage);
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    }
    _gpuVertexCount = int(vertices.size());
    _gpuIndexCount = int(_indices.size());
    _gpuVersion = _version;
    ++_uploads;
}

bool Mesh::Bind() const {
    if (_positions.empty() || _indices.empty()) return false;
    // Both ways leave _vao bound for the draw.
    if (_gpuVersion != _version)
        Upload();
    else
        glBindVertexArray(_vao);
    return true;
}

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Bounds.h"

/// Triangles with their vertex data, on the CPU and (from the first draw on) on the GPU.
///
/// A triangle (a, b, c) faces the side that cross(b - a, c - a) points to; only that side is drawn unless the
/// material turns culling off. Meshes are shared by pointer: editing one changes every renderer that draws it, and the
/// GPU copy is refreshed at the next draw. Building a mesh needs no GL context (content code runs headless too).
class Mesh {
public:
    /// A range of the index list drawn with one material.
    struct SubMesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    /// A named target shape, stored as per-vertex offsets from the base shape at full (100) weight.
    struct BlendShape {
        std::string name;
        std::vector<Vec3> deltaPositions;
        std::vector<Vec3> deltaNormals;  // empty: the normals stay
    };
    /// One mesh placed by a transform, for Combine.
    struct CombineInstance {
        std::shared_ptr<const Mesh> mesh;
        Mat4 transform{1};
    };

    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}
    /// Copies the CPU data; the copy makes its own GPU buffers when first drawn.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    std::string name;

    // Vertex data: every stream but positions may be empty (normals then read as up, uvs as 0, colours as white).
    const std::vector<Vec3>& Positions() const { return _positions; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    const std::vector<Vec2>& Uvs() const { return _uvs; }
    const std::vector<Vec4>& Colors() const { return _colors; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    void SetPositions(std::vector<Vec3> positions);
    void SetNormals(std::vector<Vec3> normals);
    void SetUvs(std::vector<Vec2> uvs);
    void SetColors(std::vector<Vec4> colors);
    /// Replaces the triangles; the mesh becomes one submesh of all of them.
    void SetIndices(std::vector<uint32_t> indices);
    /// Writable streams: each call counts as a change, so hold the reference only for the edit.
    std::vector<Vec3>& EditPositions();
    std::vector<Vec3>& EditNormals();
    std::vector<Vec4>& EditColors();
    /// Removes everything but the name.
    void Clear();

    /// Splits the index list into ranges drawn with the renderer's materials in order.
    void SetSubMeshes(std::vector<SubMesh> subMeshes);
    int SubMeshCount() const { return _subMeshes.empty() ? (_indices.empty() ? 0 : 1) : int(_subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;

    int VertexCount() const { return int(_positions.size()); }
    int TriangleCount() const { return int(_indices.size() / 3); }

    /// Smooth normals from the triangles, weighted by their area.
    void RecalculateNormals();
    /// The box that holds every vertex, in the mesh's own coordinates.
    const ::Bounds& Bounds() const;

    // Blend shapes -------------------------------------------------------------------------------------------------
    /// Adds a shape; `deltaPositions` (and `deltaNormals` when given) have one entry per vertex.
    void AddBlendShape(std::string shapeName, std::vector<Vec3> deltaPositions, std::vector<Vec3> deltaNormals = {});
    int BlendShapeCount() const { return int(_blendShapes.size()); }
    const BlendShape& GetBlendShape(int index) const { return _blendShapes[index]; }
    /// The index of a shape by name, -1 when there is none.
    int BlendShapeIndex(std::string_view shapeName) const;

    /// Joins meshes into one, each moved by its transform; one submesh per instance unless merged.
    static std::shared_ptr<Mesh> Combine(std::span<const CombineInstance> parts, bool mergeSubMeshes = true);

    /// Goes up by one with every change of the data.
    unsigned Version() const { return _version; }

    // GPU side, for renderers ---------------------------------------------------------------------------------------
    /// Keeps a second set of normals, averaged over vertices that share a position, for outlines that push the
    /// surface outwards without tearing at hard edges.
    void RequestOutlineNormals();
    /// Uploads what changed and binds the vertex array; false when there is nothing to draw.
    bool Bind() const;
    /// Frees the GPU copy; the next draw makes it again.
    void ReleaseGpu() const;

private:
    void Changed();
    void Upload() const;

    std::vector<Vec3> _positions, _normals;
    std::vector<Vec2> _uvs;
    std::vector<Vec4> _colors;
    std::vector<uint32_t> _indices;
    std::vector<SubMesh> _subMeshes;
    std::vector<BlendShape> _blendShapes;
    unsigned _version = 1;
    bool _outlineNormals = false;

    mutable ::Bounds _bounds;
    mutable unsigned _boundsVersion = 0;
    mutable unsigned _vao = 0, _vbo = 0, _ibo = 0, _outlineVbo = 0;
    mutable unsigned _gpuVersion = 0;
    mutable int _gpuVertexCount = 0, _gpuIndexCount = 0;
    mutable int _uploads = 0;
};

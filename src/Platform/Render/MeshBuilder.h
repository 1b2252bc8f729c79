#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"

class Mesh;

/// Collects vertices and triangles and turns them into a Mesh; also makes the primitive shapes.
///
/// A triangle (a, b, c) faces the side that cross(b - a, c - a) points to. Every Add* shape is placed by
/// `transform` (identity to begin with), so a builder can assemble a model from parts.
class MeshBuilder {
public:
    /// Where the next shapes and vertices go; normals follow it.
    Mat4 transform{1};

    /// A placement at `origin` whose y runs along `axis` and whose x along `side` (both unit and at right angles),
    /// turned right-handed, for parts built about their own y.
    static Mat4 Frame(Vec3 origin, Vec3 side, Vec3 axis);

    /// Adds a vertex (placed by `transform`) and returns its index.
    uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv = Vec2(0), Vec4 color = Vec4(1));
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    /// Two triangles, a-b-c and a-c-d: the corners in order around the face.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Starts a new submesh: the triangles from here on draw with the renderer's next material.
    void BeginSubMesh();
    int VertexCount() const { return int(_positions.size()); }
    int TriangleCount() const { return int(_indices.size() / 3); }

    /// A flat rectangle with its own corners: `corner` and the two edges from it, as seen from its front (uvs run
    /// along them).
    void AddQuad(Vec3 corner, Vec3 right, Vec3 up, Vec4 color = Vec4(1));
    /// A box with sharp edges.
    void AddBox(Vec3 center, Vec3 size, Vec4 color = Vec4(1));
    /// A box whose edges and corners are rounded with `radius`, in `segments` steps per quarter turn. Its normals are
    /// smooth over the bevels, so light runs round them; each face's uvs span it from 0 to 1.
    void AddRoundedBox(Vec3 center, Vec3 size, float radius, int segments = 4, Vec4 color = Vec4(1));
    /// An upright cylinder (axis y) with flat caps.
    void AddCylinder(Vec3 center, float radius, float height, int sides = 24, Vec4 color = Vec4(1));
    void AddSphere(Vec3 center, float radius, int rings = 12, int segments = 24, Vec4 color = Vec4(1));

    /// The mesh of everything added so far.
    std::shared_ptr<Mesh> Build(std::string name = "Mesh") const;
    void Clear();

    // One-shot primitives, centred on the origin.
    static std::shared_ptr<Mesh> Cube(float size = 1);
    static std::shared_ptr<Mesh> RoundedBox(Vec3 size, float radius, int segments = 4);
    /// A rectangle in the x-y plane facing -z (towards a camera that looks along +z), uvs 0 to 1.
    static std::shared_ptr<Mesh> Quad(Vec2 size = Vec2(1));
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int sides = 24);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int rings = 12, int segments = 24);

private:
    std::vector<Vec3> _positions, _normals;
    std::vector<Vec2> _uvs;
    std::vector<Vec4> _colors;
    std::vector<uint32_t> _indices;
    std::vector<uint32_t> _subMeshStarts;
};

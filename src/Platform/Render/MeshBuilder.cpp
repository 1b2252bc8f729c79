/*
 * Gathers shapes as parallel vertex streams plus an index list, then copies them into a Mesh.
 * Every shape passes through Vertex() and Triangle(), which apply `transform` at the moment of the
 * call, so changing it places what follows and leaves earlier parts alone. Build() does not alter
 * the builder, so more can be added and built again.
 */
#include "Platform/Render/MeshBuilder.h"

#include <cmath>
#include <numbers>

#include "Platform/Render/Mesh.h"

uint32_t MeshBuilder::Vertex(Vec3 position, Vec3 normal, Vec2 uv, Vec4 color) {
    _positions.push_back(Vec3(transform * Vec4(position, 1)));
    // The inverse transpose keeps normals at right angles to unevenly scaled faces; `transform`
    // must therefore be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const Vec3 n = normalMatrix * normal;
    _normals.push_back(glm::length(n) > 0 ? glm::normalize(n) : n);
    _uvs.push_back(uv);
    _colors.push_back(color);
    return uint32_t(_positions.size() - 1);
}

// `transform` must still be the one the corners were added with, since its present value decides
// the swap.
void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    // A mirroring transform would turn the faces inside out.
    if (glm::determinant(glm::mat3(transform)) < 0) std::swap(b, c);
    _indices.insert(_indices.end(), {a, b, c});
}

void MeshBuilder::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshBuilder::BeginSubMesh() {
    // Triangles added before the first call need a range of their own: after 36 indices the starts
    // become {0, 36}, while a call on an empty builder gives just {0}.
    if (_subMeshStarts.empty() && !_indices.empty()) _subMeshStarts.push_back(0);
    _subMeshStarts.push_back(uint32_t(_indices.size()));
}

// The edges must not be zero or parallel, as their cross product is normalized. With `right` along
// x and `up` along y the face looks along -z.
void MeshBuilder::AddQuad(Vec3 corner, Vec3 right, Vec3 up, Vec4 color) {
    // Seen from the front, `right` runs right and `up` runs up, so the face looks along cross(up, right).
    const Vec3 n = glm::normalize(glm::cross(up, right));
    const uint32_t a = Vertex(corner, n, {0, 0}, color);
    const uint32_t b = Vertex(corner + right, n, {1, 0}, color);
    const uint32_t c = Vertex(corner + right + up, n, {1, 1}, color);
    const uint32_t d = Vertex(corner + up, n, {0, 1}, color);
    Quad(a, d, c, b);
}

// Radius 0 leaves two steps per direction, so each face has its own four corners with flat
// normals, 24 vertices in all.
void MeshBuilder::AddBox(Vec3 center, Vec3 size, Vec4 color) { AddRoundedBox(center, size, 0, 0, color); }

namespace {
// Grid coordinates across one face of a rounded box, from -half to +half: within each band of width `radius` next to
// an edge the steps follow equal angles of the bevel (this face carries half of each bevel, the neighbour the other).
std::vector<float> FaceSteps(float half, float radius, int bandSteps) {
    if (radius <= 0 || bandSteps == 0) return {-half, half};
    std::vector<float> steps;
    const float inner = half - radius;
    // A half of 1, a radius of 0.5 and 2 steps give offsets of 0.207 (22.5 degrees) and 0.5 (45
    // degrees), so the coordinates are -1, -0.707, -0.5, 0.5, 0.707 and 1.
    auto bevel = [&](int k) { return radius * std::tan(float(k) / float(bandSteps) * float(std::numbers::pi / 4)); };
    for (int k = bandSteps; k >= 1; --k) steps.push_back(-inner - bevel(k));
    steps.push_back(-inner);
    // When the radius equals the half, both inner edges meet at 0; a second one would make a strip
    // without width.
    if (inner > 0) steps.push_back(inner);
    for (int k = 1; k <= bandSteps; ++k) steps.push_back(inner + bevel(k));
    return steps;
}
}  // namespace

void MeshBuilder::AddRoundedBox(Vec3 center, Vec3 size, float radius, int segments, Vec4 color) {
    const Vec3 half = size * 0.5f;
    radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
    // A face carries half of each quarter turn: 4 segments give 2 steps, 5 also give 2, and 1
    // still gives 1.
    const int bandSteps = radius > 0 ? std::max(1, segments / 2) : 0;
    const Vec3 inner = half - Vec3(radius);
    // Each face: its normal axis and the axes its uvs follow (x and z on top, so a mark reads from above).
    struct Face {
        int axis;
        float sign;
        int u, v;
    };
    const Face faces[6] = {{1, 1, 0, 2}, {1, -1, 0, 2}, {2, -1, 0, 1}, {2, 1, 0, 1}, {0, 1, 2, 1}, {0, -1, 2, 1}};
    for (const Face& f : faces) {
        const auto us = FaceSteps(half[f.u], radius, bandSteps);
        const auto vs = FaceSteps(half[f.v], radius, bandSteps);
        const uint32_t base = uint32_t(_positions.size());
        for (float sv : vs)
            for (float su : us) {
                Vec3 q(0);
                q[f.axis] = f.sign * half[f.axis];
                q[f.u] = su;
                q[f.v] = sv;
                // Pull the point onto the rounded surface: the nearest point of the inner box, pushed out by radius.
                const Vec3 core = glm::clamp(q, -inner, inner);
                // For half 1 and radius 0.5, q = (1, 1, 0) has core (0.5, 0.5, 0) and lands on
                // (0.854, 0.854, 0). The neighbouring face gets the same point and normal there,
                // so no crease shows at the seam.
                const Vec3 out = q - core;
                Vec3 normal(0);
                normal[f.axis] = f.sign;
                Vec3 p = q;
                if (radius > 0 && glm::length(out) > Math::kEpsilon) {
                    normal = glm::normalize(out);
                    p = core + normal * radius;
                }
                // Taken from the flat grid, not the pulled-in point, so the uvs reach 0 and 1 at
                // the rims; no component of size may be 0.
                const Vec2 uv((su + half[f.u]) / size[f.u], (sv + half[f.v]) / size[f.v]);
                Vertex(center + p, normal, uv, color);
            }
        Vec3 eu(0), ev(0), outward(0);
        eu[f.u] = 1;
        ev[f.v] = 1;
        outward[f.axis] = f.sign;
        // On top, u along x and v along z cross to -y, against the outward +y, so the corner order
        // is reversed to face out.
        const bool flip = glm::dot(glm::cross(eu, ev), outward) < 0;
        const uint32_t row = uint32_t(us.size());
        for (uint32_t j = 0; j + 1 < vs.size(); ++j)
            for (uint32_t i = 0; i + 1 < row; ++i) {
                const uint32_t a = base + j * row + i;
                if (flip)
                    Quad(a, a + row, a + 1 + row, a + 1);
                else
                    Quad(a, a + 1, a + 1 + row, a + row);
            }
    }
}

void MeshBuilder::AddCylinder(Vec3 center, float radius, float height, int sides, Vec4 color) {
    sides = std::max(sides, 3);
    const float h = height * 0.5f;
    const uint32_t base = uint32_t(_positions.size());
    // One column more than there are sides: the last lies on the first but has u = 1, or the final
    // side would run its texture backwards to 0.
    for (int i = 0; i <= sides; ++i) {
        const float a = float(i) / float(sides) * float(2 * std::numbers::pi);
        const Vec3 n(std::cos(a), 0, std::sin(a));
        Vertex(center + n * radius + Vec3(0, -h, 0), n, {float(i) / float(sides), 0}, color);
        Vertex(center + n * radius + Vec3(0, h, 0), n, {float(i) / float(sides), 1}, color);
    }
    for (int i = 0; i < sides; ++i) {
        const uint32_t a = base + uint32_t(i) * 2;
        Quad(a, a + 1, a + 3, a + 2);
    }
    // The caps get their own vertices, since the rim needs up or down normals where the wall has
    // sideways ones.
    for (float sign : {1.f, -1.f}) {
        const Vec3 n(0, sign, 0);
        const uint32_t hub = Vertex(center + Vec3(0, sign * h, 0), n, {0.5f, 0.5f}, color);
        for (int i = 0; i <= sides; ++i) {
            const float a = float(i) / float(sides) * float(2 * std::numbers::pi);
            const Vec3 r(std::cos(a), 0, std::sin(a));
            Vertex(center + r * radius + Vec3(0, sign * h, 0), n, {0.5f + r.x * 0.5f, 0.5f + r.z * 0.5f}, color);
        }
        for (int i = 0; i < sides; ++i) {
            const uint32_t a = hub + 1 + uint32_t(i);
            if (sign > 0)
                Triangle(hub, a + 1, a);
            else
                Triangle(hub, a, a + 1);
        }
    }
}

void MeshBuilder::AddSphere(Vec3 center, float radius, int rings, int segments, Vec4 color) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    const uint32_t base = uint32_t(_positions.size());
    // Row 0 is the bottom pole, with v = 0. Each pole is a whole row of vertices at one point,
    // each with its own u, so one triangle of every quad there has no area.
    for (int r = 0; r <= rings; ++r) {
        const float polar = float(r) / float(rings) * float(std::numbers::pi);
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = float(s) / float(segments) * float(2 * std::numbers::pi);
            const Vec3 n(std::sin(polar) * std::cos(azimuth), -std::cos(polar), std::sin(polar) * std::sin(azimuth));
            Vertex(center + n * radius, n, {float(s) / float(segments), float(r) / float(rings)}, color);
        }
    }
    const uint32_t row = uint32_t(segments) + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = base + uint32_t(r) * row + uint32_t(s);
            Quad(a, a + row, a + row + 1, a + 1);
        }
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetPositions(_positions);
    mesh->SetNormals(_normals);
    mesh->SetUvs(_uvs);
    mesh->SetColors(_colors);
    mesh->SetIndices(_indices);
    // A lone start is always 0 and means the whole list, which Mesh already takes as one submesh.
    // Starts {0, 36, 60} with 90 indices give counts of 36, 24 and 30.
    if (_subMeshStarts.size() > 1) {
        std::vector<Mesh::SubMesh> subMeshes;
        for (size_t i = 0; i < _subMeshStarts.size(); ++i) {
            const uint32_t end = i + 1 < _subMeshStarts.size() ? _subMeshStarts[i + 1] : uint32_t(_indices.size());
            subMeshes.push_back({_subMeshStarts[i], end - _subMeshStarts[i]});
        }
        // Has to follow SetIndices, which clears the submeshes.
        mesh->SetSubMeshes(std::move(subMeshes));
    }
    return mesh;
}

// Also sets `transform` back to identity.
void MeshBuilder::Clear() { *this = MeshBuilder{}; }

std::shared_ptr<Mesh> MeshBuilder::Cube(float size) {
    MeshBuilder b;
    b.AddBox(Vec3(0), Vec3(size));
    return b.Build("Cube");
}

std::shared_ptr<Mesh> MeshBuilder::RoundedBox(Vec3 size, float radius, int segments) {
    MeshBuilder b;
    b.AddRoundedBox(Vec3(0), size, radius, segments);
    return b.Build("RoundedBox");
}

std::shared_ptr<Mesh> MeshBuilder::Quad(Vec2 size) {
    MeshBuilder b;
    b.AddQuad(Vec3(-size.x * 0.5f, -size.y * 0.5f, 0), Vec3(size.x, 0, 0), Vec3(0, size.y, 0));
    return b.Build("Quad");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int sides) {
    MeshBuilder b;
    b.AddCylinder(Vec3(0), radius, height, sides);
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int rings, int segments) {
    MeshBuilder b;
    b.AddSphere(Vec3(0), radius, rings, segments);
    return b.Build("Sphere");
}

// The columns say where x, y, z and the origin go, so a cylinder added with this as `transform`
// runs along `axis`.
Mat4 MeshBuilder::Frame(Vec3 origin, Vec3 side, Vec3 axis) {
    Mat4 frame(1);
    frame[0] = Vec4(side, 0);
    frame[1] = Vec4(axis, 0);
    frame[2] = Vec4(glm::cross(side, axis), 0);
    frame[3] = Vec4(origin, 1);
    if (glm::determinant(glm::mat3(frame)) < 0) frame[2] = -frame[2];
    return frame;
}

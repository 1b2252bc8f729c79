/*
 * Builds board models from plan outlines: rounded edges, flat caps and upright walls. AddEdge,
 * AddCap and AddWall all send their corners through Vertex, which keeps a copy in plan terms, and
 * their faces through Triangle, which reads those copies to choose the winding. They can therefore
 * list corners in either order, but each normal must point to the side that is to be seen.
 */
#include "Content/Board/PlanMesh.h"

#include <cmath>
#include <numbers>

#include "Content/Board/Triangulate.h"

namespace {

// Plan terms (x, y, height) to the model's own (x, y, -height).
Vec3 Local(Vec3 plan) { return {plan.x, plan.y, -plan.z}; }

bool Contains(const std::vector<Vec2>& polygon, Vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // Counts the edges crossed to the right of the point; an odd count means inside. The
        // unequal comparisons count a shared corner once and skip level edges, which would divide
        // by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace

std::vector<Vec2> ContourPoints(const OutlineLoop& loop, float inset, const ContourStyle& style) {
    std::vector<Vec2> points;
    for (const auto& c : Contour(loop, inset, style))
        if (points.empty() || glm::distance(points.back(), c.position) > 1e-4f) points.push_back(c.position);
    // The contour is closed, so a last point that repeats the first would leave a side of no
    // length.
    if (points.size() > 1 && glm::distance(points.front(), points.back()) <= 1e-4f) points.pop_back();
    return points;
}

uint32_t PlanMesh::Vertex(Vec2 point, float height, Vec3 normal, Vec2 uv, Vec4 colour) {
    // These lists run in step with the builder's vertices, and Triangle looks corners up by the
    // builder's index. A vertex added straight through Builder() would shift every later lookup.
    _positions.emplace_back(point, height);
    _normals.push_back(normal);
    return _builder.Vertex(Local({point, height}), Local(normal), uv, colour);
}

void PlanMesh::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 pa = _positions[a], pb = _positions[b], pc = _positions[c];
    const Vec3 facing = _normals[a] + _normals[b] + _normals[c];
    // The model's own coordinates mirror the plan's (height runs along -z), which turns every winding round.
    const bool along = glm::dot(glm::cross(pb - pa, pc - pa), facing) >= 0;
    if (along)
        _builder.Triangle(a, c, b);
    else
        _builder.Triangle(a, b, c);
}

void PlanMesh::AddEdge(const OutlineLoop& loop, const ContourStyle& style, const Edge& edge, const UvOf& uv) {
    std::vector<std::vector<uint32_t>> rings;
    for (int s = 0; s <= edge.steps; ++s) {
        // Needs at least one step, as zero would divide by zero here.
        const float t = float(s) / float(edge.steps);
        const float a = t * std::numbers::pi_v<float> * 0.5f;
        // A rounded top edge bends in fast and rises slowly at first; a fillet the other way round.
        const float across = edge.convex ? 1 - std::cos(a) : std::sin(a);
        const float up = edge.convex ? std::sin(a) : 1 - std::cos(a);
        // Halfway along a convex edge (a = 45 degrees) `across` is 0.29 and `up` 0.71; a fillet
        // swaps the two.
        const float inset = edge.fromInset + (edge.toInset - edge.fromInset) * across;
        const float height = edge.fromHeight + (edge.toHeight - edge.fromHeight) * up;
        // The normal's angle above the plan: level for a straight side, from level to upright
        // along a convex edge, and the reverse along a fillet.
        const float tilt =
            edge.fromInset == edge.toInset ? 0 : (edge.convex ? a : std::numbers::pi_v<float> * 0.5f - a);
        const float lean = edge.toHeight >= edge.fromHeight ? 1.f : -1.f;
        const Vec4 colour = edge.fromColour + (edge.toColour - edge.fromColour) * t;
        std::vector<uint32_t> ring;
        // The rings are joined point by point, so each inset must yield the same number of points.
        // ContourPoints would not do here, since it drops points that nearly coincide.
        for (const auto& p : Contour(loop, inset, style)) {
            const Vec3 normal(p.outward * std::cos(tilt), std::sin(tilt) * lean);
            ring.push_back(Vertex(p.position, height, normal, uv(p.position), colour));
        }
        rings.push_back(std::move(ring));
    }
    for (size_t s = 0; s + 1 < rings.size(); ++s) {
        const auto &lower = rings[s], &upper = rings[s + 1];
        for (size_t i = 0, n = lower.size(); i < n; ++i) {
            const size_t j = (i + 1) % n;
            Triangle(lower[i], lower[j], upper[j]);
            Triangle(lower[i], upper[j], upper[i]);
        }
    }
}

void PlanMesh::AddCap(const std::vector<OutlineLoop>& loops, const ContourStyle& style, float inset, float height,
                      Vec4 colour, const UvOf& uv) {
    std::vector<std::vector<Vec2>> outers, holes;
    for (const auto& loop : loops) {
        auto points = ContourPoints(loop, inset, style);
        // A loop reduced to fewer than three points encloses nothing and is left out.
        if (points.size() < 3) continue;
        (SignedArea(points) > 0 ? outers : holes).push_back(std::move(points));
    }
    for (const auto& outer : outers) {
        std::vector<std::vector<Vec2>> inside;
        // One point decides for the whole hole, which holds as long as no hole crosses an outer
        // contour. A hole outside every outer one is dropped.
        for (const auto& hole : holes)
            if (Contains(outer, hole.front())) inside.push_back(hole);
        AddCap(outer, inside, height, colour, uv);
    }
}

void PlanMesh::AddCap(const std::vector<Vec2>& outer, const std::vector<std::vector<Vec2>>& holes, float height,
                      Vec4 colour, const UvOf& uv) {
    // TriangulatePolygon numbers the outer points first and then each hole's, so the vertices must
    // be added in that order. With `first` at 10 and four outer points, index 5 is the first
    // hole's second point, vertex 15.
    const uint32_t first = uint32_t(_builder.VertexCount());
    for (Vec2 p : outer) Vertex(p, height, {0, 0, 1}, uv(p), colour);
    for (const auto& hole : holes)
        for (Vec2 p : hole) Vertex(p, height, {0, 0, 1}, uv(p), colour);
    const auto indices = TriangulatePolygon(outer, holes);
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        Triangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
}

void PlanMesh::AddWall(const std::vector<Vec2>& polygon, float bottom, float top, float facing, Vec4 bottomColour,
                       Vec4 topColour, const UvOf& uv) {
    // Makes `facing` mean the same for either direction of the polygon.
    const float turn = SignedArea(polygon) > 0 ? 1.f : -1.f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Neighbouring points must differ, or the normal becomes NaN.
        const Vec2 along = glm::normalize(b - a);
        // Outwards of a counter-clockwise polygon is to the right of its way round.
        const Vec3 normal = Vec3(Vec2(along.y, -along.x) * turn * facing, 0);
        // Each side gets four vertices of its own, so that its normal is not shared and the
        // corners stay sharp.
        const uint32_t a0 = Vertex(a, bottom, normal, uv(a), bottomColour);
        const uint32_t b0 = Vertex(b, bottom, normal, uv(b), bottomColour);
        const uint32_t b1 = Vertex(b, top, normal, uv(b), topColour);
        const uint32_t a1 = Vertex(a, top, normal, uv(a), topColour);
        Triangle(a0, b0, b1);
        Triangle(a0, b1, a1);
    }
}

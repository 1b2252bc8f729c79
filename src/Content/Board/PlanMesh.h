#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Content/Board/CellOutline.h"
#include "Platform/Render/MeshBuilder.h"

/// Builds a model seen from above: points on a plan (x right, y towards the top of the screen) at a height. It lies
/// in its local x-y plane with its height along local -z, as every model of the board does (a node turned by 90
/// degrees about x stands it on the board).
class PlanMesh {
public:
    /// Gives a plan point its picture coordinates.
    using UvOf = std::function<Vec2(Vec2)>;

    /// A vertex at `height` above the plan; `normal` in plan terms (x, y, and z up).
    uint32_t Vertex(Vec2 point, float height, Vec3 normal, Vec2 uv, Vec4 colour);
    /// A triangle turned to face the way its corners' normals do, whatever order they come in.
    void Triangle(uint32_t a, uint32_t b, uint32_t c);

    /// A rounded edge: one ring of a contour per step, from `fromInset` at `fromHeight` to `toInset` at `toHeight`,
    /// along a quarter circle (a straight side when the insets are equal).
    struct Edge {
        float fromInset, fromHeight, toInset, toHeight;
        int steps = 1;
        /// Colour at the start and the end of the edge.
        Vec4 fromColour{1}, toColour{1};
        /// Bulge outwards (a rounded top edge) rather than inwards (a fillet at the foot).
        bool convex = true;
    };
    void AddEdge(const OutlineLoop& loop, const ContourStyle& style, const Edge& edge, const UvOf& uv);

    /// A flat face facing up at `height`, filling the contours of `loops` at `inset` (outer loops with their holes).
    void AddCap(const std::vector<OutlineLoop>& loops, const ContourStyle& style, float inset, float height,
                Vec4 colour, const UvOf& uv);
    /// A flat face facing up filling polygons given by their points (counter-clockwise, holes clockwise).
    void AddCap(const std::vector<Vec2>& outer, const std::vector<std::vector<Vec2>>& holes, float height, Vec4 colour,
                const UvOf& uv);
    /// A vertical wall along a polygon, facing `outward` of it (+1) or into it (-1).
    void AddWall(const std::vector<Vec2>& polygon, float bottom, float top, float facing, Vec4 bottomColour,
                 Vec4 topColour, const UvOf& uv);

    MeshBuilder& Builder() { return _builder; }
    int TriangleCount() const { return _builder.TriangleCount(); }
    std::shared_ptr<Mesh> Build(std::string name) const { return _builder.Build(std::move(name)); }

private:
    MeshBuilder _builder;
    std::vector<Vec3> _positions, _normals;  // plan terms, to turn triangles the right way
};

/// The contour of a loop as plain points.
std::vector<Vec2> ContourPoints(const OutlineLoop& loop, float inset, const ContourStyle& style);

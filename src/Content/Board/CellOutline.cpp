/*
 * Turns a set of grid cells into closed boundary loops, and loops into rounded contours.
 * BoundaryEdges lists the cell sides that have no neighbour, TraceOutline chains them end to end
 * and keeps just the corners, and Contour places an arc at each corner. Everything rests on one
 * rule: the cells lie to the left of every edge.
 */
#include "Content/Board/CellOutline.h"

#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace {

// Joins two lattice points one unit apart, so Direction has length 1 and Cross of two directions
// is 1 for a left turn, -1 for a right turn and 0 for straight on.
struct Edge {
    glm::ivec2 from, to;
};

glm::ivec2 Direction(const Edge& e) { return e.to - e.from; }

int Cross(glm::ivec2 a, glm::ivec2 b) { return a.x * b.y - a.y * b.x; }

// A quarter turn to the left, towards the cells: an edge running along (1, 0) gives (0, 1).
Vec2 InwardNormal(glm::ivec2 direction) { return Vec2(-direction.y, direction.x); }

/// The boundary edges of every cell, each with the cell on its left.
std::vector<Edge> BoundaryEdges(const std::vector<GridCell>& cells) {
    std::set<std::pair<int, int>> filled;
    for (const auto& c : cells) filled.insert({c.x, c.y});
    auto has = [&](int x, int y) { return filled.count({x, y}) > 0; };
    std::vector<Edge> edges;
    // List each cell once: the set drops duplicates, but this loop would push their edges again.
    for (const auto& c : cells) {
        const glm::ivec2 p(c.x, c.y);
        if (!has(c.x, c.y - 1)) edges.push_back({p, p + glm::ivec2(1, 0)});
        if (!has(c.x + 1, c.y)) edges.push_back({p + glm::ivec2(1, 0), p + glm::ivec2(1, 1)});
        if (!has(c.x, c.y + 1)) edges.push_back({p + glm::ivec2(1, 1), p + glm::ivec2(0, 1)});
        if (!has(c.x - 1, c.y)) edges.push_back({p + glm::ivec2(0, 1), p});
    }
    return edges;
}

}  // namespace

std::vector<OutlineLoop> TraceOutline(const std::vector<GridCell>& cells) {
    const std::vector<Edge> edges = BoundaryEdges(cells);
    std::multimap<std::pair<int, int>, size_t> leaving;
    for (size_t i = 0; i < edges.size(); ++i) leaving.insert({{edges[i].from.x, edges[i].from.y}, i});
    std::vector<bool> used(edges.size(), false);
    std::vector<OutlineLoop> loops;
    for (size_t start = 0; start < edges.size(); ++start) {
        if (used[start]) continue;
        std::vector<size_t> chain;
        for (size_t at = start;;) {
            used[at] = true;
            chain.push_back(at);
            // Where two cells meet only at a corner, turn left: each keeps a loop of its own, and no loop touches
            // itself. The loop is closed when the way on is an edge already walked.
            const auto [first, last] = leaving.equal_range({edges[at].to.x, edges[at].to.y});
            size_t next = first->second;
            // Below the lowest turn of -1, so even a right turn is taken when it is the sole way
            // on. With cells (0, 0) and (1, 1), arriving upwards at (1, 1) offers left (1) and
            // right (-1); left wins and stays on the first cell.
            int best = -2;
            for (auto it = first; it != last; ++it)
                if (const int turn = Cross(Direction(edges[at]), Direction(edges[it->second])); turn > best)
                    best = turn, next = it->second;
            if (used[next]) break;
            at = next;
        }
        OutlineLoop loop;
        for (size_t i = 0; i < chain.size(); ++i) {
            const Edge& in = edges[chain[i]];
            const Edge& out = edges[chain[(i + 1) % chain.size()]];
            const int turn = Cross(Direction(in), Direction(out));
            if (turn == 0) continue;  // a straight run: no corner
            loop.push_back({Vec2(in.to), InwardNormal(Direction(in)), InwardNormal(Direction(out)), turn > 0});
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

// Needs at least one arc segment, since the angle is divided by that count.
std::vector<ContourPoint> Contour(const OutlineLoop& loop, float inset, const ContourStyle& style) {
    std::vector<ContourPoint> points;
    points.reserve(loop.size() * size_t(style.arcSegments + 1));
    for (const OutlineCorner& corner : loop) {
        const float sign = corner.convex ? 1.f : -1.f;
        const float radius = corner.convex ? style.convexRadius : style.concaveRadius;
        const Vec2 centre = corner.point + sign * (corner.inwardIn + corner.inwardOut) * radius;
        // For a convex corner at (0, 0) with radius 0.2 the centre is (0.2, 0.2); an inset of 0.05
        // leaves a reach of 0.15, and the arc runs from (0.05, 0.2) to (0.2, 0.05). Past the
        // radius the reach stays 0: the points gather at the centre, but their number is kept.
        const float reach = std::max(radius - sign * inset, 0.f);
        for (int s = 0; s <= style.arcSegments; ++s) {
            const float a = float(s) / float(style.arcSegments) * std::numbers::pi_v<float> * 0.5f;
            const Vec2 across = std::cos(a) * corner.inwardIn + std::sin(a) * corner.inwardOut;
            points.push_back({centre - sign * across * reach, -across});
        }
    }
    return points;
}

// Sums the cross products of neighbouring points: the unit square gives 0 + 1 + 1 + 0, halved to
// 1, and -1 when walked the other way.
float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

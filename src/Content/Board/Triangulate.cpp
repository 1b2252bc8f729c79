#include "Content/Board/Triangulate.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

struct Vertex {
    Vec2 p;
    uint32_t index;
};

float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

/// Joins a hole into the polygon by a cut from its rightmost point to a point of the polygon that it sees.
void Bridge(std::vector<Vertex>& polygon, const std::vector<Vertex>& hole) {
    const size_t m = size_t(
        std::max_element(hole.begin(), hole.end(), [](const Vertex& a, const Vertex& b) { return a.p.x < b.p.x; }) -
        hole.begin());
    const Vec2 from = hole[m].p;
    // The nearest crossing of a ray to the right with an edge of the polygon.
    float nearest = std::numeric_limits<float>::max();
    size_t candidate = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i].p, b = polygon[(i + 1) % polygon.size()].p;
        if ((a.y > from.y) == (b.y > from.y)) continue;
        const float x = a.x + (from.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x >= from.x && x - from.x < nearest) {
            nearest = x - from.x;
            candidate = a.x > b.x ? i : (i + 1) % polygon.size();
        }
    }
    // A vertex inside the triangle from the hole to the crossing would block the view: take the one of them that
    // makes the smallest angle with the ray instead.
    const Vec2 hit(from.x + nearest, from.y), seen = polygon[candidate].p;
    float bestAngle = std::numeric_limits<float>::max();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 p = polygon[i].p;
        if (i == candidate || p.x < from.x) continue;
        const bool inside = hit.y < seen.y ? InTriangle(p, from, hit, seen) : InTriangle(p, from, seen, hit);
        if (!inside) continue;
        const float angle = std::abs(p.y - from.y) / std::max(p.x - from.x, 1e-6f);
        if (angle < bestAngle) bestAngle = angle, candidate = i;
    }
    std::vector<Vertex> joined(polygon.begin(), polygon.begin() + long(candidate) + 1);
    for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
    joined.push_back(polygon[candidate]);
    joined.insert(joined.end(), polygon.begin() + long(candidate) + 1, polygon.end());
    polygon = std::move(joined);
}

bool IsEar(const std::vector<Vertex>& poly, size_t prev, size_t at, size_t next) {
    const Vec2 a = poly[prev].p, b = poly[at].p, c = poly[next].p;
    if (Cross(a, b, c) <= 1e-9f) return false;
    for (size_t i = 0; i < poly.size(); ++i) {
        if (i == prev || i == at || i == next) continue;
        const Vec2 p = poly[i].p;
        if (p == a || p == b || p == c) continue;  // the two ends of a bridge
        if (InTriangle(p, a, b, c)) return false;
    }
    return true;
}

}  // namespace

std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& outer, const std::vector<std::vector<Vec2>>& holes) {
    std::vector<Vertex> polygon;
    uint32_t next = 0;
    for (Vec2 p : outer) polygon.push_back({p, next++});
    std::vector<std::vector<Vertex>> rings;
    for (const auto& hole : holes) {
        rings.emplace_back();
        for (Vec2 p : hole) rings.back().push_back({p, next++});
    }
    // Rightmost holes first, so that each bridge sees the polygon as it stands.
    std::sort(rings.begin(), rings.end(), [](const auto& a, const auto& b) {
        auto maxX = [](const auto& ring) {
            float x = -std::numeric_limits<float>::max();
            for (const auto& v : ring) x = std::max(x, v.p.x);
            return x;
        };
        return maxX(a) > maxX(b);
    });
    for (const auto& ring : rings)
        if (ring.size() >= 3) Bridge(polygon, ring);

    std::vector<uint32_t> triangles;
    std::vector<Vertex> poly = std::move(polygon);
    size_t guard = poly.size() * poly.size() + 8;
    for (size_t i = 0; poly.size() > 3 && guard-- > 0;) {
        const size_t n = poly.size();
        const size_t prev = (i + n - 1) % n, at = i % n, after = (i + 1) % n;
        if (IsEar(poly, prev, at, after)) {
            triangles.insert(triangles.end(), {poly[prev].index, poly[at].index, poly[after].index});
            poly.erase(poly.begin() + long(at));
            i = at == 0 ? 0 : at - 1;
        } else {
            i = (i + 1) % n;
        }
    }
    if (poly.size() == 3) triangles.insert(triangles.end(), {poly[0].index, poly[1].index, poly[2].index});
    return triangles;
}

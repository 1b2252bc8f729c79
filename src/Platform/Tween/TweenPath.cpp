#include "Platform/Tween/TweenPath.h"

#include <algorithm>

TweenPath::TweenPath(std::vector<Vec3> points, PathType type, int resolution)
    : _points(std::move(points)), _type(type) {
    if (_points.empty()) return;
    const int pieces = type == PathType::Linear ? 1 : std::max(1, resolution);
    _samples.push_back({0, 0, 0});
    Vec3 last = _points.front();
    for (int segment = 0; segment + 1 < int(_points.size()); ++segment)
        for (int i = 1; i <= pieces; ++i) {
            const float u = float(i) / float(pieces);
            const Vec3 p = OnSegment(segment, u);
            _samples.push_back({_samples.back().distance + glm::length(p - last), segment, u});
            last = p;
        }
}

Vec3 TweenPath::OnSegment(int segment, float u) const {
    const Vec3& p1 = _points[segment];
    const Vec3& p2 = _points[segment + 1];
    // The ends are returned as they are, so the path passes exactly through its points.
    if (u <= 0) return p1;
    if (u >= 1) return p2;
    if (_type == PathType::Linear) return p1 * (1 - u) + p2 * u;
    // The open ends borrow a mirrored neighbour, so the curve leaves its first point heading for the second.
    const Vec3 p0 = segment > 0 ? _points[segment - 1] : 2.f * p1 - p2;
    const Vec3 p3 = segment + 2 < int(_points.size()) ? _points[segment + 2] : 2.f * p2 - p1;
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.f * p1 + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * u3);
}

Vec3 TweenPath::At(float fraction) const {
    if (_points.empty()) return Vec3(0);
    if (_points.size() == 1 || Length() <= 0) return _points.front();
    if (fraction <= 0) return _points.front();
    if (fraction >= 1) return _points.back();
    const float distance = fraction * Length();
    auto after = std::lower_bound(_samples.begin() + 1, _samples.end(), distance,
                                  [](const Sample& s, float d) { return s.distance < d; });
    if (after == _samples.end()) return _points.back();
    const Sample& before = *(after - 1);
    const float span = after->distance - before.distance;
    const float k = span > 0 ? (distance - before.distance) / span : 1.f;
    // A sample that closes the previous segment opens this one at u = 0.
    const float u0 = before.segment == after->segment ? before.u : 0.f;
    return OnSegment(after->segment, u0 + (after->u - u0) * k);
}

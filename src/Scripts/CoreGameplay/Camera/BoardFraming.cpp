#include "Scripts/CoreGameplay/Camera/BoardFraming.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kSearchSteps = 40;
constexpr float kFarthest = 2000;

}  // namespace

Quat BoardFraming::Rotation() const { return Math::FromEuler({pitch, 0, 0}); }

Vec2 BoardFraming::Project(Vec3 position, Vec3 world) const {
    const Quat r = Rotation();
    const Vec3 v = world - position;
    const float x = glm::dot(v, r * Vec3(1, 0, 0)), y = glm::dot(v, r * Vec3(0, 1, 0));
    const float z = std::max(glm::dot(v, r * Vec3(0, 0, 1)), 1e-4f);
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    return {0.5f + 0.5f * x / (z * tanHalf * aspect), 0.5f + 0.5f * y / (z * tanHalf)};
}

Vec3 BoardFraming::Position() const {
    const Vec3 forward = Rotation() * Vec3(0, 0, 1);
    const Vec3 up = Rotation() * Vec3(0, 1, 0);
    const Vec3 centre((left + right) * 0.5f, (low + high) * 0.5f, (bottom + top) * 0.5f);
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[size_t(i)] = {i & 1 ? right : left, i & 2 ? high : low, i & 4 ? top : bottom};

    // The box's extent on screen from a camera `distance` back from the centre, shifted along its up by `lift`.
    struct Extent {
        Vec2 low, high;
    };
    const auto extent = [&](float distance, float lift) {
        const Vec3 at = centre - forward * distance + up * lift;
        Extent e{Vec2(1e9f), Vec2(-1e9f)};
        for (const Vec3& c : corners) {
            const Vec2 p = Project(at, c);
            e.low = glm::min(e.low, p), e.high = glm::max(e.high, p);
        }
        return e;
    };
    // At a given distance, the lift that centres the box between the top and bottom of the free part. Moving the
    // camera up moves the box down the screen.
    const float wantedMiddle = (viewBottom + viewTop) * 0.5f;
    const auto centring = [&](float distance) {
        float below = -distance, above = distance;
        for (int i = 0; i < kSearchSteps; ++i) {
            const float lift = (below + above) * 0.5f;
            const Extent e = extent(distance, lift);
            ((e.low.y + e.high.y) * 0.5f > wantedMiddle ? below : above) = lift;
        }
        return (below + above) * 0.5f;
    };
    const auto fits = [&](float distance) {
        const Extent e = extent(distance, centring(distance));
        return e.high.y - e.low.y <= viewTop - viewBottom && e.low.x >= viewLeft && e.high.x <= viewRight;
    };
    float near = 0.5f, far = kFarthest;
    for (int i = 0; i < kSearchSteps; ++i) {
        const float distance = (near + far) * 0.5f;
        (fits(distance) ? far : near) = distance;
    }
    return centre - forward * far + up * centring(far);
}

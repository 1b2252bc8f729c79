#include "Features/SpinWheel/WheelSlice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/UI/UIMeshBuilder.h"
#include "Platform/UI/UIRect.h"

namespace {
// Enough steps that the rim reads as round at any size the wheel is drawn at.
constexpr float kDegreesPerStep = 3;
}  // namespace

void WheelSlice::Populate(UIMeshBuilder& mesh) {
    const Rect r = Area().GetRect();
    if (r.width <= 0 || r.height <= 0 || sweep <= 0) return;
    mesh.SetTexture(nullptr);
    const Vec2 centre = r.Center();
    const float radius = std::min(r.width, r.height) / 2;
    const int steps = std::max(1, int(std::ceil(sweep / kDegreesPerStep)));
    auto at = [&](int step) {
        // From the top, clockwise on screen.
        const float degrees = 90 - sweep * float(step) / float(steps);
        const float a = degrees * std::numbers::pi_v<float> / 180;
        return centre + Vec2(std::cos(a), std::sin(a)) * radius;
    };
    const Vec2 uv(0.5f);
    for (int i = 0; i < steps; ++i)
        mesh.AddTriangle({centre, at(i), at(i + 1)}, {uv, uv, uv}, {color, rimColor, rimColor});
}

/*
 * Writes a texture offset computed from the clock, not accumulated, into the renderer's own
 * material each frame; an axis that is switched off gets offset 0.
 */
#include "DevTools/Tools/UVScroller.h"

#include <cmath>

#include "Platform/Core/Time.h"
#include "Platform/Render/MeshRenderer.h"

namespace Kestrun::Tools {

namespace {
/// The main texture's tiling (x, y) and offset (z, w).
constexpr std::string_view kMainTextureScaleOffset = "_MainTex_ST";
}  // namespace

void UVScroller::OnUpdate() {
    if (!_rend) _rend = Get<MeshRenderer>();
    MeshRenderer* renderer = _rend.Get();
    if (!renderer || !renderer->SharedMaterial()) return;
    float whole = 0;
    // Only the fraction is kept: 12.5 seconds at speed 0.5 is 6.25, so 0.25. A negative speed
    // gives a negative fraction.
    const float offset = std::modf(float(Time::Now()) * scrollSpeed, &whole);
    Material& material = renderer->OwnMaterial();
    const Vec4 scaleOffset = material.GetVector(kMainTextureScaleOffset);
    material.SetVector(kMainTextureScaleOffset, {scaleOffset.x, scaleOffset.y, u ? offset : 0, v ? offset : 0});
}

}  // namespace Kestrun::Tools

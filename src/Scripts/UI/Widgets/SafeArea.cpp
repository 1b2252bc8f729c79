#include "Scripts/UI/Widgets/SafeArea.h"

#include "Platform/Services/Device.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"

namespace Widgets {

void SafeArea::AdjustToSafeArea() {
    auto* rect = Get<UIRect>();
    Canvas* fitIn = canvas ? canvas.Get() : node().GetInParent<Canvas>();
    if (!rect || !fitIn) return;
    const PixelRect safe = Device::SafeArea();
    const Rect area = fitIn->PixelRect();
    // A device that reports no screen yet has no safe area to fit to.
    if (area.width <= 0 || area.height <= 0 || safe.width <= 0 || safe.height <= 0) return;
    // Measured from the canvas's own corner, which on a wide window is not the screen's; and kept within the canvas,
    // since on such a window the screen's clear part reaches past the portrait column on both sides.
    const Vec2 min = glm::clamp(Vec2{(safe.x - area.x) / area.width, (safe.y - area.y) / area.height}, 0.f, 1.f);
    const Vec2 max = glm::clamp(
        Vec2{(safe.x + safe.width - area.x) / area.width, (safe.y + safe.height - area.y) / area.height}, 0.f, 1.f);
    rect->SetAnchors(min, max);
    rect->SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace Widgets

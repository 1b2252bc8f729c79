#include "Scripts/UI/Route/TopBarGameplayLayout.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Timer/LevelTimeCounter.h"
#include "Scripts/UI/Route/TopBarGameplayUI.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"

namespace {
using Theme::Palette;
// The glow spreads a little past the frame, in soft rings.
constexpr int kRings = 3;
constexpr float kReach = 22;
constexpr float kRingAlpha = 0.35f;
}  // namespace

CanvasGroup& AddTimerRedGlow(LevelTimeCounter& timer) {
    Node& frame = timer.rectTargetUI->node();
    UIRect& rect = UIRect::Create(frame, "Red Glow");
    rect.Stretch();
    // Over the frame's picture, under the time and the clock, so the seconds stay legible in red.
    rect.node().SetSiblingIndex(1);
    auto& group = rect.node().Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    const float radius = timer.rectTargetUI->SizeDelta().y * 0.5f;
    for (int ring = 0; ring < kRings; ++ring) {
        const float reach = kReach * float(kRings - ring) / float(kRings);
        Theme::RoundedLayer(rect.node(), "Ring", radius + reach, Palette::kRed, Vec4(-reach)).SetAlpha(kRingAlpha);
    }
    Theme::GradientLayer(rect.node(), "Face", radius, Palette::kRed, Palette::kRedLip, Vec4(6)).SetAlpha(0.85f);
    return group;
}

TopBarGameplayUI& AddTimerWarning(Node& host, LevelTimeCounter& timer) {
    auto& bar = host.Add<TopBarGameplayUI>();
    bar.canvasGroupTimer = &AddTimerRedGlow(timer);
    return bar;
}

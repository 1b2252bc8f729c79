/*
 * Plays once each time the node is enabled, growing it from 0.3 to 1.2 in 0.45 s; a CanvasGroup,
 * if present, fades out over the same time.
 */
#include "Features/CurrencyBar/RewardBurst.h"

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"

void RewardBurst::OnEnable() {
    node().SetLocalScale(kStartScale);
    Tween::Scale(node(), kEndScale, kSeconds).SetEase(Ease::OutCubic).SetUpdate(true);
    auto* group = Get<CanvasGroup>();
    if (!group) return;
    group->alpha = 1;
    Handle<CanvasGroup> fading = group;
    Tween::Virtual(*this, 1.f, 0.f, kSeconds,
                   [fading](float a) {
                       if (fading) fading->alpha = a;
                   })
        .SetEase(Ease::InQuad)
        .SetUpdate(true);
}

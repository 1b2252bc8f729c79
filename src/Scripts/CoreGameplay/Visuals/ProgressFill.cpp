/*
 * Turns the clamped fill amount into the rect's right offset: with the default ends, 0.5 gives
 * -206.9.
 */
#include "Scripts/CoreGameplay/Visuals/ProgressFill.h"

#include "Platform/UI/UIRect.h"

void ProgressFill::OnValidate() {
    UIRect* rect = progressRectTransform.Get();
    if (!rect) return;
    const float right = originalRight + (targetRight - originalRight) * Math::Clamp01(fillAmount);
    const Vec2 offset = rect->OffsetMax();
    rect->SetOffsetMax({-right, offset.y});
}

/*
 * Loops a glow between xPos and -xPos while the component is enabled, rebuilding the sequence each
 * time it is enabled.
 */
#include "Scripts/UI/GameMenu/AnimateGlow.h"

#include "Platform/Tween/Tween.h"

namespace {
constexpr float kPlaceSeconds = 0.01f;
}

void AnimateGlow::OnCreate() {
    if (glow) xPos = glow->LocalPosition().x;
}

void AnimateGlow::OnEnable() {
    if (_glowAnimSequence.IsAlive()) _glowAnimSequence.Kill();
    if (!glow) return;
    Tween::LocalPositionX(*glow, xPos, kPlaceSeconds);
    _glowAnimSequence = Tween::NewSequence(*this);
    // The start delay lies inside the loop. With the default times a round takes 0.5 + 0.3 + 0.3 +
    // 1 = 2.1 s, and the glow rests 1.5 s between pairs.
    _glowAnimSequence.AppendInterval(startDelay)
        .Append(Tween::LocalPositionX(*glow, -xPos, time))
        .AppendCallback([this] { SetGlowX(xPos); })
        .Append(Tween::LocalPositionX(*glow, -xPos, time))
        .AppendInterval(inBetweenDelay)
        .AppendCallback([this] { SetGlowX(xPos); })
        .SetLoops(-1);
}

void AnimateGlow::OnDisable() {
    if (_glowAnimSequence.IsAlive()) _glowAnimSequence.Kill();
}

void AnimateGlow::SetGlowX(float x) {
    if (!glow) return;
    Vec3 position = glow->LocalPosition();
    position.x = x;
    glow->SetLocalPosition(position);
}

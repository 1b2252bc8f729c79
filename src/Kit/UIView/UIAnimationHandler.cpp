/*
 * Places, moves and scales nodes through stateless helpers, where the tweened ones start by
 * killing the node's running tweens, so a move also ends a scaling in progress.
 */
#include "Kit/UIView/UIAnimationHandler.h"

#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"

void UIAnimationHandler::ForceScale(Node& target, Vec3 scale) { target.SetLocalScale(scale); }

void UIAnimationHandler::ForceScale(Node& target, float scale) { target.SetLocalScale(Vec3(scale)); }

void UIAnimationHandler::ForceMoveHorizontally(Node& target, Vec3 from, float delta) {
    target.SetLocalPosition(from + Vec3(delta, 0, 0));
}

void UIAnimationHandler::ForceMoveVertically(Node& target, Vec3 from, float delta) {
    target.SetLocalPosition(from + Vec3(0, delta, 0));
}

void UIAnimationHandler::Scale(Node& target, Vec3 scale, float duration, Ease ease) {
    Tween::Kill(target);
    Tween::Scale(target, scale, duration).SetEase(ease);
}

// The goal counts from `from`, not from where the node is now, so repeated calls do not add up:
// 100 with a delta of 20 gives 120 each time.
void UIAnimationHandler::MoveHorizontally(Node& target, Vec3 from, float delta, float duration, Ease ease) {
    Tween::Kill(target);
    Tween::LocalPositionX(target, from.x + delta, duration).SetEase(ease);
}

void UIAnimationHandler::MoveVertically(Node& target, Vec3 from, float delta, float duration, Ease ease, float delay) {
    // The old tweens stop at once, before the delay begins.
    Tween::Kill(target);
    Tween::LocalPositionY(target, from.y + delta, duration).SetEase(ease).SetDelay(delay);
}

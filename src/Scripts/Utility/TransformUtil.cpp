/*
 * Starts yaw turns as tweens that the caller collects in its own list, and answers small questions
 * about a node's angles and its canvas.
 */
#include "Scripts/Utility/TransformUtil.h"

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"

namespace {

constexpr float kQuarterTurn = 90;
constexpr float kHalfTurn = 180;

void TurnYaw(Node& target, TransformUtil::TweenList& tweens, float duration, float degrees,
             TransformUtil::Callback onCompletedAction) {
    // The goal is fixed from the angles at the moment of the call, so a turn begun while another
    // is running counts from the yaw reached by then: a right turn called at yaw 30 ends at 120,
    // not at the next multiple of 90.
    const Vec3 euler = target.Euler();
    tweens.push_back(Tween::Rotation(target, {euler.x, euler.y + degrees, euler.z}, duration)
                         .OnComplete([onCompletedAction = std::move(onCompletedAction)] {
                             // An empty std::function throws when called, and the callback is
                             // optional.
                             if (onCompletedAction) onCompletedAction();
                         }));
}

}  // namespace

void TransformUtil::RotateRight(Node& target, TweenList& tweens, float duration, Callback onCompletedAction) {
    TurnYaw(target, tweens, duration, kQuarterTurn, std::move(onCompletedAction));
}

void TransformUtil::RotateLeft(Node& target, TweenList& tweens, float duration, Callback onCompletedAction) {
    TurnYaw(target, tweens, duration, -kQuarterTurn, std::move(onCompletedAction));
}

void TransformUtil::RotateBack(Node& target, TweenList& tweens, float duration, Callback onCompletedAction) {
    TurnYaw(target, tweens, duration, kHalfTurn, std::move(onCompletedAction));
}

Vec3 TransformUtil::GetMaintainedXEulerAngle(const Node& target, float initialValue) {
    const Vec3 euler = target.Euler();
    return {initialValue, euler.y, euler.z};
}

Canvas* TransformUtil::GetCanvasFromParents(const Node& target) { return target.GetInParent<Canvas>(); }

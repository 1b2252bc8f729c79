/*
 * Starts tweens and chains them through completion callbacks or, for the shakes, through a
 * routine. Vibrate and UIVibrate work out where each step ends and how to tween there, and Shake
 * runs the steps one at a time. The shakes and ShowDamage hold the `tweens` list by reference or
 * pointer past the call and add to it as they go on, so it must stay at one address until they
 * end.
 */
#include "Scripts/Utility/AnimationUtil.h"

#include <memory>

#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"

namespace {

// Must be even: a yoyo ends where it began only after whole there-and-back pairs, as in 1, 1.2, 1,
// 1.2, 1 for a multiplier of 1.2.
constexpr int kPopCycles = 4;
constexpr float kShakeStepSeconds = 0.02f;
constexpr float kDamageFadeSeconds = 0.3f;
// Has to stay within hold plus fade, 0.3 + 0.3 = 0.6 seconds, or the rise would still move the
// text after ShowDamage has put it back.
constexpr float kDamageRiseSeconds = 0.5f;
constexpr float kDamageRise = 1;
constexpr float kDamageHoldSeconds = 0.3f;

AnimationUtil::Callback CallIfGiven(AnimationUtil::Callback callback) {
    return [callback = std::move(callback)] {
        if (callback) callback();
    };
}

// The alternating offset of shake step `d` from the end: odd ones to the left, even ones to the right.
int Alternating(int d) { return d % 2 == 1 ? -d : d; }

// The shake: one tween per step, each waited for (a short pause, then until it has completed). `endOf` gives the
// x of step `step`, and `move` starts the tween to it.
template <class EndOf, class Move>
Routine Shake(int numStep, EndOf endOf, Move move, AnimationUtil::TweenList& tweens) {
    // Shared with the completion callbacks, which may outlive the routine's own frame.
    auto step = std::make_shared<int>(0);
    while (*step <= numStep) {
        const int current = *step;
        TweenHandle tween = move(endOf(current));
        if (!tween.IsAlive() && *step == current) co_return;  // the target is gone: nothing is left to shake
        tweens.push_back(tween.OnComplete([step] { ++*step; }));
        auto pause = Seconds(kShakeStepSeconds);
        co_await pause;
        // Waits on the step count and not on time alone, so the next tween starts where this one
        // ended even when `duration` outlasts the pause.
        auto completed = Until([step, current] { return *step > current; });
        co_await completed;
    }
}

TweenHandle TextAlpha(Text& text, float end, float seconds) {
    Handle<Text> handle(text);
    return Tween::To(text, std::function<float()>([handle] { return handle->color.a; }),
                     std::function<void(float)>([handle](float alpha) { handle->color.a = alpha; }), end, seconds);
}

}  // namespace

void AnimationUtil::TweenScale(Node& target, Vec3 endScale, float duration, TweenList& tweens, Callback onComplete) {
    tweens.push_back(Tween::Scale(target, endScale, duration).OnComplete(CallIfGiven(std::move(onComplete))));
}

void AnimationUtil::ScaleUpDown(Node& target, float scaleMultiplier, float duration, Callback onComplete) {
    Tween::Scale(target, target.LocalScale() * scaleMultiplier, duration)
        .SetLoops(kPopCycles, LoopType::Yoyo)
        .OnComplete(CallIfGiven(std::move(onComplete)));
}

void AnimationUtil::ScaleUpDownY(Node& target, float scaleMultiplier, float duration, Callback onComplete) {
    ScaleUpDown(target, scaleMultiplier, duration, std::move(onComplete));
}

Routine AnimationUtil::Vibrate(Node& target, int numStep, float vibrateDistance, float duration, TweenList& tweens,
                               Callback /*onComplete*/) {
    // Read at the call, so the shake is centred on this place. With numStep 4, distance 1 and
    // start 0 the steps end at 4, -3, 2, -1 and 0.
    const float start = target.Position().x;
    Handle<Node> node(target);
    const auto endOf = [=](int step) {
        return step == numStep ? start : start + vibrateDistance * float(Alternating(numStep - step));
    };
    const auto move = [node, duration](float x) { return node ? Tween::PositionX(*node, x, duration) : TweenHandle(); };
    return Shake(numStep, endOf, move, tweens);
}

Routine AnimationUtil::UIVibrate(UIRect& target, int numStep, float vibrateAltitudeMultiplier, float duration,
                                 TweenList& tweens, Callback /*onComplete*/) {
    const float start = target.node().LocalPosition().x;
    Handle<UIRect> rect(target);
    const auto endOf = [=](int step) {
        if (step == numStep || !rect) return start;
        // Step 0 takes the count without the alternating sign, so numStep 3 gives the offsets 3,
        // 2, -1 and 0, where Vibrate has -3, 2, -1 and 0.
        const int offset = step == 0 ? numStep : Alternating(numStep - step);
        return start + rect->Size().x * vibrateAltitudeMultiplier * float(offset);
    };
    const auto move = [rect, duration](float x) {
        return rect ? Tween::LocalPositionX(*rect, x, duration) : TweenHandle();
    };
    return Shake(numStep, endOf, move, tweens);
}

void AnimationUtil::ShowDamage(Text& text, TweenList& tweens) {
    // Made transparent before it is activated, so the text can't show at full strength ahead of
    // the fade.
    text.color = ChangeAlpha(text.color, 0);
    text.node().SetActive(true);
    Handle<Text> handle(&text);
    TweenList* list = &tweens;
    tweens.push_back(TextAlpha(text, 1, kDamageFadeSeconds).OnComplete([handle, list] {
        Text& shown = *handle;
        // Taken before the rise begins, as the text is put back here at the end.
        const Vec3 rest = shown.node().LocalPosition();
        list->push_back(Tween::LocalPositionY(shown, rest.y + kDamageRise, kDamageRiseSeconds));
        list->push_back(Tween::Delay(shown, kDamageHoldSeconds).OnComplete([handle, list, rest] {
            list->push_back(TextAlpha(*handle, 0, kDamageFadeSeconds).OnComplete([handle, rest] {
                handle->color = ChangeAlpha(handle->color, 1);
                handle->node().SetActive(false);
                handle->node().SetLocalPosition(rest);
            }));
        }));
    }));
}

void AnimationUtil::SetSize(UIRect& target, Vec2 size) { target.SetSize(size); }

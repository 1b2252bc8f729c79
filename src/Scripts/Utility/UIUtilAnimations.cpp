/*
 * Plays the enter and leave animations of UI rectangles by pushing tweens onto a list the caller
 * passes in. A start state, where there is one, is put on the node before its tween is pushed. The
 * "out" methods and ScaleToAsync also return a Routine: the tween's completion step sets a shared
 * flag, and UntilDone waits for that flag. These methods are plain functions rather than
 * coroutines, so the tween is queued even when the Routine is dropped, as ScaleTo does. StepScale
 * works differently: it is a coroutine that changes the scale itself, without a tween.
 */
#include <algorithm>
#include <memory>

#include "PartnerKit/Tween/FloatToInt32.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Utility/UIUtil.h"

namespace {

using Callback = UIUtil::Callback;

constexpr float kRandomFlightSeconds = 0.5f;
// The random fly-in starts from a square of side below kRandomSizeLimit, at a diagonal point drawn within
// kRandomPositionLimit and at least kRandomPositionLeast out, so it comes from well off the screen.
constexpr int kRandomSizeLimit = 500;
constexpr int kRandomPositionLimit = 2000;
constexpr int kRandomPositionLeast = 1000;

// A routine that ends once `done` is set: what the "out" animations hand back.
Routine UntilDone(std::shared_ptr<bool> done) {
    // The tween may have completed before the routine got to run; then there is nothing to wait
    // for.
    if (*done) co_return;
    auto finished = Until([done] { return *done; });
    co_await finished;
}

// The completion step of the "out" animations: the restoring work, the caller's callback, then the routine's end.
std::function<void()> Finishing(std::function<void()> restore, Callback callback, std::shared_ptr<bool> done) {
    // The order matters: the callback sees the target already restored, and the flag is set last,
    // so a waiting routine goes on only after the callback has returned.
    return [restore = std::move(restore), callback = std::move(callback), done = std::move(done)] {
        restore();
        if (callback) callback();
        *done = true;
    };
}

std::function<void()> CallIfGiven(Callback callback) {
    // The callback is tested when the tween completes, so a caller may pass an empty one.
    return [callback = std::move(callback)] {
        if (callback) callback();
    };
}

TweenHandle SizeTween(UIRect& target, Vec2 end, float duration) {
    // The lambdas run after this call has returned, so they hold a handle to the rectangle instead
    // of the reference.
    Handle<UIRect> rect(target);
    return Tween::To(target, std::function<Vec2()>([rect] { return rect->Size(); }),
                     std::function<void(Vec2)>([rect](Vec2 size) { rect->SetSize(size); }), end, duration);
}

// The position moved as a 2D value, written with z 0.
TweenHandle FlatPositionTween(UIRect& target, Vec2 end, float duration) {
    Handle<UIRect> rect(target);
    return Tween::To(target, std::function<Vec2()>([rect] { return Vec2(rect->node().LocalPosition()); }),
                     std::function<void(Vec2)>([rect](Vec2 position) {
                         rect->node().SetLocalPosition({position, 0});
                     }),
                     end, duration);
}

Routine StepScale(Handle<Node> target, Vec3 startScale, Vec3 endScale, float duration, Callback onCompletedAction) {
    const float frameTime = Time::Delta();
    // The frame time is read once, so the number of steps is fixed here whatever later frames
    // take: 0.5 s at 0.125 s a frame gives 4 steps, and a scale going from 0 to 1 grows by 0.25 in
    // each.
    const int maxStep = FloatToInt32(duration / frameTime);
    if (!target) co_return;
    target->SetLocalScale(startScale);
    const Vec3 change = (endScale - startScale) / float(maxStep);
    for (int step = 0; step < maxStep; ++step) {
        // Adds to the scale the node has now, so a change made elsewhere between two steps carries
        // through to the end.
        target->SetLocalScale(target->LocalScale() + change);
        auto wait = Seconds(frameTime);
        co_await wait;
        // The node may have gone during the wait; the routine then ends without calling
        // onCompletedAction.
        if (!target) co_return;
    }
    if (onCompletedAction) onCompletedAction();
}

}  // namespace

void UIUtil::SlideHorizontal(UIRect& target, TweenList& tweens, Vec2 canvasSize, float duration, Direction slideFrom,
                             Callback onAnimationCompleted) {
    // The place the node has now is where the slide ends, so the caller lays it out before the
    // call. With rest.x 100 and a canvas 1000 wide, Left starts at -900 and any other direction at
    // 1100.
    const Vec3 rest = target.node().LocalPosition();
    const float startX = slideFrom == Direction::Left ? rest.x - canvasSize.x : rest.x + canvasSize.x;
    target.node().SetLocalPosition({startX, rest.y, 0});
    // Activated after the jump to the start, so it is not shown at its resting place first.
    target.node().SetActive(true);
    tweens.push_back(
        Tween::LocalPositionX(target, rest.x, duration).OnComplete(CallIfGiven(std::move(onAnimationCompleted))));
}

Routine UIUtil::SlideOutHorizontal(UIRect& target, TweenList& tweens, Vec2 canvasSize, float duration,
                                   Direction slideTo, Callback onAnimationCompleted) {
    // Remembered so that the completion step can undo the slide: SlideHorizontal takes the node's
    // current position as its goal, and would otherwise aim at the place off the canvas.
    const Vec3 rest = target.node().LocalPosition();
    target.node().SetLocalPosition({rest.x, rest.y, 0});
    const float endX = slideTo == Direction::Left ? rest.x - canvasSize.x : rest.x + canvasSize.x;
    Handle<UIRect> rect(target);
    auto done = std::make_shared<bool>(false);
    auto restore = [rect, rest] {
        // Back at rest and hidden, ready to be slid in again.
        rect->node().SetLocalPosition({rest.x, rest.y, 0});
        rect->node().SetActive(false);
    };
    tweens.push_back(Tween::LocalPositionX(target, endX, duration)
                         .OnComplete(Finishing(restore, std::move(onAnimationCompleted), done)));
    return UntilDone(done);
}

void UIUtil::SlideVertical(UIRect& target, TweenList& tweens, float endPositionY, float duration,
                           Callback onAnimationCompleted) {
    // No start is set here: the node slides from wherever it stands to endPositionY, which is a
    // local position and not a distance.
    target.node().SetActive(true);
    tweens.push_back(
        Tween::LocalPositionY(target, endPositionY, duration).OnComplete(CallIfGiven(std::move(onAnimationCompleted))));
}

Routine UIUtil::SlideOutVertical(UIRect& target, TweenList& tweens, Vec2 canvasSize, float duration, Direction slideTo,
                                 bool isDisableTargetOnCompleted, Callback onAnimationCompleted) {
    const Vec3 rest = target.node().LocalPosition();
    target.node().SetLocalPosition({rest.x, rest.y, 0});
    // Down subtracts the canvas height and any other direction adds it: from y 50 on a canvas 800
    // high, -750 or 850.
    const float endY = slideTo == Direction::Down ? rest.y - canvasSize.y : rest.y + canvasSize.y;
    Handle<UIRect> rect(target);
    auto done = std::make_shared<bool>(false);
    auto restore = [rect, rest, isDisableTargetOnCompleted] {
        rect->node().SetLocalPosition({rest.x, rest.y, 0});
        // Without the flag the node stays active, so it shows again at its resting place once the
        // slide is over.
        if (isDisableTargetOnCompleted) rect->node().SetActive(false);
    };
    tweens.push_back(Tween::LocalPositionY(target, endY, duration)
                         .OnComplete(Finishing(restore, std::move(onAnimationCompleted), done)));
    return UntilDone(done);
}

void UIUtil::ScaleUp(UIRect& target, TweenList& tweens, float duration, Callback onAnimationCompleted) {
    // Only the scale is touched; unlike the slides, this does not activate the node.
    target.node().SetLocalScale(0.f);
    tweens.push_back(Tween::Scale(target, 1.f, duration).OnComplete(CallIfGiven(std::move(onAnimationCompleted))));
}

Routine UIUtil::ScaleDown(UIRect& target, TweenList& tweens, float duration, Callback onAnimationCompleted) {
    target.node().SetLocalScale(1.f);
    Handle<UIRect> rect(target);
    auto done = std::make_shared<bool>(false);
    auto restore = [rect] {
        // Full scale comes back along with hiding, so that activating the node later shows it at
        // its normal size.
        rect->node().SetLocalScale(1.f);
        rect->node().SetActive(false);
    };
    tweens.push_back(
        Tween::Scale(target, 0.f, duration).OnComplete(Finishing(restore, std::move(onAnimationCompleted), done)));
    return UntilDone(done);
}

void UIUtil::ScaleTo(UIRect& target, TweenList& tweens, Vec3 startScale, Vec3 endScale, bool isKeepScaleAfterFinishing,
                     float duration, Ease easing, Callback onAnimationCompleted) {
    (void)ScaleToAsync(target, tweens, startScale, endScale, isKeepScaleAfterFinishing, duration,
                       std::move(onAnimationCompleted));
    // ScaleToAsync has pushed its tween by the time it returns, so the last entry is the one to
    // ease. This holds only while it pushes that tween last.
    tweens.back().SetEase(easing);
}

Routine UIUtil::ScaleToAsync(UIRect& target, TweenList& tweens, Vec3 startScale, Vec3 endScale,
                             bool isKeepScaleAfterFinishing, float duration, Callback onAnimationCompleted) {
    // Read before startScale overwrites it, since the completion step may need it.
    const Vec3 before = target.node().LocalScale();
    target.node().SetLocalScale(startScale);
    Handle<UIRect> rect(target);
    auto done = std::make_shared<bool>(false);
    auto restore = [rect, before, isKeepScaleAfterFinishing] {
        // When the flag is set, the scale from before the call returns at the end; otherwise the
        // node stays at endScale.
        if (isKeepScaleAfterFinishing) rect->node().SetLocalScale(before);
    };
    tweens.push_back(
        Tween::Scale(target, endScale, duration).OnComplete(Finishing(restore, std::move(onAnimationCompleted), done)));
    return UntilDone(done);
}

void UIUtil::AnimateSizeAndPosition(UIRect& target, Vec2 prevSize, Vec2 prevPos, Vec2 newSize, Vec2 newPos,
                                    TweenList& tweens, float duration, Callback onAnimationCompleted) {
    target.SetSize(prevSize);
    target.node().SetLocalPosition({prevPos, 0});
    // Two tweens of equal duration run side by side; the callback hangs on the size tween alone,
    // so it is called once for the pair.
    tweens.push_back(SizeTween(target, newSize, duration).OnComplete(CallIfGiven(std::move(onAnimationCompleted))));
    tweens.push_back(FlatPositionTween(target, newPos, duration));
}

void UIUtil::AnimateSizeAndPositionRandomly(UIRect& target, TweenList& tweens, float duration,
                                            Callback onAnimationCompleted) {
    // The present size and position are the goal of the flight, so they must be read before the
    // random start replaces them.
    const Vec2 size = target.Size();
    const Vec2 position = Vec2(target.node().LocalPosition());
    target.SetSize(Vec2(GetRandomAbsoluteVec2Int(kRandomSizeLimit)));
    const Vec2 corner(GetRandomVec2Int(kRandomPositionLeast));
    target.node().SetLocalPosition({corner, 0});
    target.node().SetActive(true);
    tweens.push_back(SizeTween(target, size, duration).OnComplete(CallIfGiven(std::move(onAnimationCompleted))));
    tweens.push_back(FlatPositionTween(target, position, duration));
}

void UIUtil::AnimateSizeAndPositionRandomly(Button& target, TweenList& tweens) {
    AnimateSizeAndPositionRandomly(GetRectTransformButton(target), tweens, kRandomFlightSeconds);
}

int UIUtil::GetRandomInt(int min, int max) {
    // Draws on both sides of zero, then pushes small values out to at least min while keeping
    // their sign. With min 1000 and max 2000, 300 becomes 1000, -300 becomes -1000 and 1500 stays;
    // 0 counts as positive.
    const int drawn = Random::Range(-max, max);
    return drawn >= 0 ? std::max(drawn, min) : std::min(drawn, -min);
}

int UIUtil::GetRandomAbsoluteInt(int max) { return Random::Range(0, max); }

// One number fills both components, which is what makes the random start size a square.
glm::ivec2 UIUtil::GetRandomAbsoluteVec2Int(int max) { return glm::ivec2(GetRandomAbsoluteInt(max)); }

// The argument serves as the least distance from zero; the upper limit is kRandomPositionLimit.
// Both components share one draw, so the point lies on the diagonal.
glm::ivec2 UIUtil::GetRandomVec2Int(int max) { return glm::ivec2(GetRandomInt(max, kRandomPositionLimit)); }

Routine UIUtil::TweenScale(Node& target, Vec3 startScale, Vec3 endScale, float duration, Callback onCompletedAction) {
    // The handle is made here, so the coroutine keeps that and not a reference to a node that may
    // go away while it waits.
    return StepScale(Handle<Node>(target), startScale, endScale, duration, std::move(onCompletedAction));
}

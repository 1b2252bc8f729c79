/*
 * Moves vectors and image alphas to an end value in equal steps, and makes delayed calls, all as
 * coroutines. The vector tweens wrap their target in a Channel and hand it to StepVector, which
 * pauses in scaled seconds without a token and in real milliseconds with one. The routine calls go
 * through WendrelTweenManager::RunRoutine, while the task calls without a token go through
 * FireAndForget, which fetches the run-wide token first. The coroutines take their arguments by
 * value, because they resume after the public call has returned.
 */
#include "PartnerKit/Tween/WendrelTween.h"

#include <optional>
#include <utility>

#include "PartnerKit/Tween/FloatToInt32.h"
#include "PartnerKit/Tween/WendrelTweenManager.h"
#include "PartnerKit/Tween/WendrelVector3Extension.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"

namespace Wendrel::Util {

namespace {

using Callback = WendrelTween::Callback;

// A value that a step tween moves, and the life of the object it belongs to (none for free getters and setters).
struct Channel {
    WendrelCustomDelegate::GetVector3Action get;
    WendrelCustomDelegate::SetVector3Action set;
    std::weak_ptr<void> life;
    // Tells an unbound channel from one whose target has died: both have an expired `life`, but
    // only the second must end the tween.
    bool bound = false;

    bool Alive() const { return !bound || !life.expired(); }
};

// The lambdas hold a Handle rather than the reference, and the token lets StepVector notice the
// target's death before it calls them after a pause.
Channel WorldPosition(Node& target) {
    Handle<Node> node(target);
    return {[node] { return node->Position(); }, [node](Vec3 v) { node->SetPosition(v); }, target.Token(), true};
}

Channel LocalPositionOf(Node& target) {
    Handle<Node> node(target);
    return {[node] { return node->LocalPosition(); }, [node](Vec3 v) { node->SetLocalPosition(v); }, target.Token(),
            true};
}

// Moves the node but lives as long as the rectangle: the node's token is replaced, so the tween
// ends when the rectangle is destroyed even if its node remains.
Channel LocalPositionOf(UIRect& target) {
    Channel channel = LocalPositionOf(target.node());
    channel.life = target.Token();
    return channel;
}

Channel LocalScaleOf(Node& target) {
    Handle<Node> node(target);
    return {[node] { return node->LocalScale(); }, [node](Vec3 v) { node->SetLocalScale(v); }, target.Token(), true};
}

int ToMillisecond(float second) { return FloatToInt32(second * 1000); }

// A real-time wait of whole milliseconds that ends early, and resumes, when the token is cancelled.
WaitAwaiter RealMilliseconds(int milliseconds, CancelSource token) {
    const double until = Time::RealNow() + milliseconds / 1000.0;
    return Until([until, token] { return token.IsCancelled() || Time::RealNow() + 1e-9 >= until; });
}

// The pause between two steps, fixed when a tween starts: the frame time in scaled seconds for the routine form;
// for the task form the same time in whole real milliseconds, cut short by the token.
struct StepPause {
    float frameTime = 0;
    int delayTimeEachStepMilliSecond = 0;
    std::optional<CancelSource> token;

    StepPause(float frameTime, std::optional<CancelSource> token)
        : frameTime(frameTime), delayTimeEachStepMilliSecond(ToMillisecond(frameTime)), token(std::move(token)) {}

    bool Cancelled() const { return token && token->IsCancelled(); }
};

// One pause, by value so that it stands alone. A task's pause of 0 ms, or one with its token already cancelled, does
// not wait at all.
Routine Wait(StepPause pause) {
    if (!pause.token) {
        auto wait = Seconds(pause.frameTime);
        co_await wait;
        co_return;
    }
    if (pause.Cancelled() || pause.delayTimeEachStepMilliSecond <= 0) co_return;
    auto wait = RealMilliseconds(pause.delayTimeEachStepMilliSecond, *pause.token);
    co_await wait;
}

// Reads the start value when the routine first runs, not when it is built. Example: x from 0 to 12
// in 0.3 s at a frame time of 0.125 s is 2.4 frames, so the change is 5 and the count 2; the loop
// writes 5 and 10, each followed by a pause, and the end write gives 12.
Routine StepVector(Channel value, Vec3 end, float duration, Callback onCompletedAction,
                   std::optional<CancelSource> token) {
    const StepPause pause(Time::Delta(), std::move(token));
    const Vec3 start = value.get();
    const Vec3 deltaValue = (end - start) / (duration / pause.frameTime);
    // With a zero duration the change is infinite or NaN, and with a zero frame time it is 0, so
    // this quotient can be 0, NaN or infinite. The loop is skipped only if FloatToInt32 makes none
    // of these a positive count.
    const int numStep = FloatToInt32(glm::length(end - value.get()) / glm::length(deltaValue));
    for (int currentStep = 0; currentStep < numStep; ++currentStep) {
        // Adds to the current value instead of computing start plus a multiple, so changes made by
        // others during the tween are kept until the end write.
        value.set(value.get() + deltaValue);
        auto wait = Wait(pause);
        co_await wait;
        // Comes before the next access to the value, since the target may have been destroyed
        // during the pause; leaving here skips both the end write and the callback.
        if (pause.Cancelled() || !value.Alive()) co_return;
    }
    value.set(end);
    if (onCompletedAction) onCompletedAction();
}

// Same scheme as StepVector for one signed number. Fading from 1 to 0 over four frames gives a
// change of -0.25 and a count of -1 / -0.25 = 4; both parts have the same sign, so the count is
// positive in either direction.
Routine StepAlpha(Handle<Image> image, float endAlpha, float duration, Callback onCompletedAction, CancelSource token) {
    const StepPause pause(Time::Delta(), token);
    if (!image) co_return;
    const float deltaAlpha = (endAlpha - image->color.a) / (duration / pause.frameTime);
    const int totalStep = FloatToInt32((endAlpha - image->color.a) / deltaAlpha);
    for (int stepPassed = 0; stepPassed < totalStep; ++stepPassed) {
        image->color += Vec4(0, 0, 0, deltaAlpha);
        auto wait = Wait(pause);
        co_await wait;
        if (token.IsCancelled() || !image) co_return;
    }
    // Takes red, green and blue from the colour as it is now, so a change of tint during the fade
    // survives.
    image->color = Vec4(Vec3(image->color), endAlpha);
    if (onCompletedAction) onCompletedAction();
}

Routine WaitThenCall(float seconds, Callback onCompletedAction) {
    auto wait = Seconds(seconds);
    co_await wait;
    if (onCompletedAction) onCompletedAction();
}

Routine RealWaitThenCall(int milliseconds, Callback onCompletedAction, CancelSource token) {
    if (token.IsCancelled()) co_return;
    if (milliseconds > 0) {
        auto wait = RealMilliseconds(milliseconds, token);
        co_await wait;
        // The wait also resumes on cancellation, so this tells a cancelled delay from one that ran
        // its time.
        if (token.IsCancelled()) co_return;
    }
    if (onCompletedAction) onCompletedAction();
}

// What the delays that belong to no object run under: it lasts the whole run.
const Tracked& RunOwner() {
    static const Tracked owner;
    return owner;
}

// Starts a task form with the run-wide token, under `owner`. Once the live manager has gone the token is released
// and the tween fails before it touches anything.
template <class MakeTask>
void FireAndForget(const Tracked& owner, MakeTask makeTask) {
    std::optional<CancelSource> token = WendrelTweenManager::CancellationTokenSourceOnDestroyed();
    if (!token) {
        Log::CountFailure("a fire-and-forget tween", "the run's cancellation source has been released");
        return;
    }
    // `makeTask` runs here, before this function returns, so the callers' lambdas can capture
    // their arguments by reference; the coroutine it builds keeps its own copies.
    Routines::Start(owner, makeTask(*token));
}

}  // namespace

// Routine form ------------------------------------------------------------------------------------------------------

Routine WendrelTween::PositionRoutine(Node& target, Vec3 end, float duration, Callback onCompletedAction) {
    // Not a coroutine itself: the reference is turned into a Channel during this call, so the
    // routine does not hold on to `target`, which matters when it is started later.
    return StepVector(WorldPosition(target), end, duration, std::move(onCompletedAction), std::nullopt);
}

Routine WendrelTween::LocalPositionRoutine(Node& target, Vec3 end, float duration, Callback onCompletedAction) {
    return StepVector(LocalPositionOf(target), end, duration, std::move(onCompletedAction), std::nullopt);
}

Routine WendrelTween::ScaleRoutine(Node& target, Vec3 end, float duration, Callback onCompletedAction) {
    return StepVector(LocalScaleOf(target), end, duration, std::move(onCompletedAction), std::nullopt);
}

Routine WendrelTween::LocalPositionRoutineNoIterative(WendrelCustomDelegate::GetVector3Action getValue,
                                                      WendrelCustomDelegate::SetVector3Action setValue, Vec3 end,
                                                      float duration, Callback onCompletedAction) {
    // Leaves `life` and `bound` at their defaults: the tween cannot tell when the getter and
    // setter lose what they refer to, so the caller must keep that in existence until the tween
    // ends.
    return StepVector({std::move(getValue), std::move(setValue)}, end, duration, std::move(onCompletedAction),
                      std::nullopt);
}

Routine WendrelTween::DelayRoutine(float time, Callback onCompletedAction) {
    return WaitThenCall(time, std::move(onCompletedAction));
}

void WendrelTween::Position(Node& target, Vec3 end, float duration, Callback onCompletedAction) {
    WendrelTweenManager::RunRoutine(PositionRoutine(target, end, duration, std::move(onCompletedAction)));
}

// Becomes a full three-axis move: from (1, 2, 3), an end of 9 gives (9, 2, 3). The end write
// covers y and z too, so a move of those axes made meanwhile is undone.
void WendrelTween::PositionX(Node& target, float end, float duration, Callback onCompletedAction) {
    Position(target, WendrelVector3Extension::ChangeX(target.Position(), end), duration, std::move(onCompletedAction));
}

void WendrelTween::PositionY(Node& target, float end, float duration, Callback onCompletedAction) {
    Position(target, WendrelVector3Extension::ChangeY(target.Position(), end), duration, std::move(onCompletedAction));
}

void WendrelTween::PositionZ(Node& target, float end, float duration, Callback onCompletedAction) {
    Position(target, WendrelVector3Extension::ChangeZ(target.Position(), end), duration, std::move(onCompletedAction));
}

void WendrelTween::Position(UIRect& target, Vec3 end, float duration, Callback onCompletedAction) {
    WendrelTweenManager::RunRoutine(
        StepVector(LocalPositionOf(target), end, duration, std::move(onCompletedAction), std::nullopt));
}

// Takes x and z from the local position because that is what the UI overload of Position moves;
// world coordinates would give a wrong end for a nested element.
void WendrelTween::PositionY(UIRect& target, float end, float duration, Callback onCompletedAction) {
    Position(target, WendrelVector3Extension::ChangeY(target.node().LocalPosition(), end), duration,
             std::move(onCompletedAction));
}

void WendrelTween::LocalPosition(Node& target, Vec3 end, float duration, Callback onCompletedAction) {
    WendrelTweenManager::RunRoutine(LocalPositionRoutine(target, end, duration, std::move(onCompletedAction)));
}

void WendrelTween::Scale(Node& target, Vec3 end, float duration, Callback onCompletedAction) {
    WendrelTweenManager::RunRoutine(ScaleRoutine(target, end, duration, std::move(onCompletedAction)));
}

void WendrelTween::ScaleX(Node& target, float end, float duration, Callback onCompletedAction) {
    Scale(target, WendrelVector3Extension::ChangeX(target.LocalScale(), end), duration, std::move(onCompletedAction));
}

void WendrelTween::ScaleY(Node& target, float end, float duration, Callback onCompletedAction) {
    Scale(target, WendrelVector3Extension::ChangeY(target.LocalScale(), end), duration, std::move(onCompletedAction));
}

void WendrelTween::ScaleZ(Node& target, float end, float duration, Callback onCompletedAction) {
    Scale(target, WendrelVector3Extension::ChangeZ(target.LocalScale(), end), duration, std::move(onCompletedAction));
}

int WendrelTween::Delay(float time, Callback onCompletedAction) {
    return WendrelTweenManager::RunRoutine(DelayRoutine(time, std::move(onCompletedAction)));
}

void WendrelTween::Stop(int id) { WendrelTweenManager::StopRoutine(id); }

// Task form ---------------------------------------------------------------------------------------------------------

Routine WendrelTween::PositionAsync(CancelSource cancellationToken, Node& target, Vec3 end, float duration,
                                    Callback onCompletedAction) {
    // The token selects StepPause's real-time pauses; the step size still comes from the scaled
    // frame time at the start.
    return StepVector(WorldPosition(target), end, duration, std::move(onCompletedAction), cancellationToken);
}

Routine WendrelTween::LocalPositionAsync(CancelSource cancellationToken, UIRect& target, Vec3 end, float duration,
                                         Callback onCompletedAction) {
    return StepVector(LocalPositionOf(target), end, duration, std::move(onCompletedAction), cancellationToken);
}

Routine WendrelTween::LocalPositionAsync(CancelSource cancellationToken, Node& target, Vec3 end, float duration,
                                         Callback onCompletedAction) {
    return StepVector(LocalPositionOf(target), end, duration, std::move(onCompletedAction), cancellationToken);
}

Routine WendrelTween::ScaleAsync(CancelSource cancellationToken, Node& target, Vec3 end, float duration,
                                 Callback onCompletedAction) {
    return StepVector(LocalScaleOf(target), end, duration, std::move(onCompletedAction), cancellationToken);
}

void WendrelTween::PositionAsync(Node& target, Vec3 end, float duration, Callback onCompletedAction) {
    FireAndForget(target, [&](CancelSource token) {
        return PositionAsync(token, target, end, duration, std::move(onCompletedAction));
    });
}

void WendrelTween::LocalPositionAsync(UIRect& target, Vec3 end, float duration, Callback onCompletedAction) {
    // Owned by the node, not the rectangle, so that hiding the element does not stop the tween.
    FireAndForget(target.node(), [&](CancelSource token) {
        return LocalPositionAsync(token, target, end, duration, std::move(onCompletedAction));
    });
}

void WendrelTween::LocalPositionAsync(Node& target, Vec3 end, float duration, Callback onCompletedAction) {
    FireAndForget(target, [&](CancelSource token) {
        return LocalPositionAsync(token, target, end, duration, std::move(onCompletedAction));
    });
}

void WendrelTween::ScaleAsync(Node& target, Vec3 end, float duration, Callback onCompletedAction) {
    FireAndForget(target, [&](CancelSource token) {
        return ScaleAsync(token, target, end, duration, std::move(onCompletedAction));
    });
}

void WendrelTween::DelayAsync(float second, Callback onCompletedAction) {
    FireAndForget(RunOwner(), [&](CancelSource token) {
        return RealWaitThenCall(ToMillisecond(second), std::move(onCompletedAction), token);
    });
}

void WendrelTween::AlphaAsync(Image& image, float endAlpha, float duration, Callback onCompletedAction) {
    // The node owns the routine, while StepAlpha checks the image itself after each pause, so the
    // fade also ends if just the image goes.
    FireAndForget(image.node(), [&](CancelSource token) {
        return StepAlpha(Handle<Image>(image), endAlpha, duration, std::move(onCompletedAction), token);
    });
}

}  // namespace Wendrel::Util

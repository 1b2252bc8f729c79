#pragma once

#include <functional>

#include "PartnerKit/Tween/WendrelCustomDelegate.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Routine.h"

class Image;
class Node;
class UIRect;

namespace Wendrel::Util {

/// Linear tweens in equal steps, one per frame: a value moves from where it is toward `end` by the same change
/// each step, then `end` is written exactly and `onCompletedAction` (may be empty) is called.
///
/// The per-step change is (end - start) / (duration / frame time), with the frame time of the frame in which the
/// tween starts; the step count is the whole number of such changes that fit between start and end, so the last
/// write closes the remaining fraction of a step. The first step is written when the tween starts. Each step adds
/// its change to the value as it reads it then, so two tweens of one value add up and the later end write wins. A
/// zero duration, an end equal to the value, or a frozen clock (time scale 0) take no steps: the end is written and
/// the callback called at once.
///
/// Two forms:
/// - routine form (Position, Scale, Delay ...): run by the live WendrelTweenManager, one step per scaled frame time.
///   They throw std::logic_error, moving nothing, when no manager is live. Only Delay hands back an id for Stop.
/// - task form (the "Async" ones): one step per frame time in real milliseconds, ended early, without the end write
///   or callback, by its cancellation token. With a token, the task is handed back for the caller to co_await or
///   start (it begins then); without one it starts at once with the run-wide token that the live manager's
///   destruction cancels, and a failure is logged as an error.
/// Either form ends quietly, without its callback, when its target is destroyed.
class WendrelTween {
public:
    using Callback = std::function<void()>;

    // Routine form ------------------------------------------------------------------------------------------------
    /// World position.
    static void Position(Node& target, Vec3 end, float duration, Callback onCompletedAction = {});
    /// One axis of the world position; the other two are the target's at the call.
    static void PositionX(Node& target, float end, float duration, Callback onCompletedAction = {});
    static void PositionY(Node& target, float end, float duration, Callback onCompletedAction = {});
    static void PositionZ(Node& target, float end, float duration, Callback onCompletedAction = {});
    /// A UI element's local position.
    static void Position(UIRect& target, Vec3 end, float duration, Callback onCompletedAction = {});
    /// A UI element's local y; x and z are the element's at the call.
    static void PositionY(UIRect& target, float end, float duration, Callback onCompletedAction = {});
    /// Local position.
    static void LocalPosition(Node& target, Vec3 end, float duration, Callback onCompletedAction = {});
    /// Local scale, all of it or one axis (the others as they are at the call).
    static void Scale(Node& target, Vec3 end, float duration, Callback onCompletedAction = {});
    static void ScaleX(Node& target, float end, float duration, Callback onCompletedAction = {});
    static void ScaleY(Node& target, float end, float duration, Callback onCompletedAction = {});
    static void ScaleZ(Node& target, float end, float duration, Callback onCompletedAction = {});
    /// Calls back after `time` seconds of scaled time; the id stops it before then.
    static int Delay(float time, Callback onCompletedAction = {});
    /// Stops the routine with that id: its callback is not called. Throws std::out_of_range for an unknown id.
    static void Stop(int id);

    /// The routines behind those, built without starting them (for WendrelTweenManager::RunRoutine).
    static Routine PositionRoutine(Node& target, Vec3 end, float duration, Callback onCompletedAction = {});
    static Routine LocalPositionRoutine(Node& target, Vec3 end, float duration, Callback onCompletedAction = {});
    static Routine ScaleRoutine(Node& target, Vec3 end, float duration, Callback onCompletedAction = {});
    /// Moves whatever `getValue` reads and `setValue` writes.
    static Routine LocalPositionRoutineNoIterative(WendrelCustomDelegate::GetVector3Action getValue,
                                                   WendrelCustomDelegate::SetVector3Action setValue, Vec3 end,
                                                   float duration, Callback onCompletedAction = {});
    static Routine DelayRoutine(float time, Callback onCompletedAction = {});

    // Task form ---------------------------------------------------------------------------------------------------
    /// World position.
    static void PositionAsync(Node& target, Vec3 end, float duration, Callback onCompletedAction = {});
    static Routine PositionAsync(CancelSource cancellationToken, Node& target, Vec3 end, float duration,
                                 Callback onCompletedAction = {});
    /// Local position of a UI element or a node.
    static void LocalPositionAsync(UIRect& target, Vec3 end, float duration, Callback onCompletedAction = {});
    static void LocalPositionAsync(Node& target, Vec3 end, float duration, Callback onCompletedAction = {});
    static Routine LocalPositionAsync(CancelSource cancellationToken, UIRect& target, Vec3 end, float duration,
                                      Callback onCompletedAction = {});
    static Routine LocalPositionAsync(CancelSource cancellationToken, Node& target, Vec3 end, float duration,
                                      Callback onCompletedAction = {});
    /// Local scale.
    static void ScaleAsync(Node& target, Vec3 end, float duration, Callback onCompletedAction = {});
    static Routine ScaleAsync(CancelSource cancellationToken, Node& target, Vec3 end, float duration,
                              Callback onCompletedAction = {});
    /// Calls back after `second` seconds of real time (whole milliseconds).
    static void DelayAsync(float second, Callback onCompletedAction = {});
    /// The alpha of an image's colour; red, green and blue stay as they are at each step.
    static void AlphaAsync(Image& image, float endAlpha, float duration, Callback onCompletedAction = {});
};

}  // namespace Wendrel::Util

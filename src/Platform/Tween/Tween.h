#pragma once

#include <functional>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/Tween/TweenPath.h"

class Component;
class Node;
class Tracked;

/// What a transform tween moves and who owns it: a node itself, or a component and the node it sits on.
struct TweenTarget {
    TweenTarget(Node& node);
    TweenTarget(Component& component);

    Node* node;
    const Tracked* owner;
};

/// The tween library: values that move to an end over time, bound to an owner.
///
/// Every tween names a target (a node, a component or any other owner) and ends silently, without callbacks, when
/// that target is destroyed. Tweens start playing at once, run in scaled time unless SetUpdate(true) is asked, take
/// DefaultEase() unless given an ease, and are killed when they complete. The frame steps them after the routines
/// (see Install); StepAll and a handle's Goto step them by hand.
///
///     _tweens.push_back(Tween::PositionY(*this, _initialY + kLift, kMoveSeconds).SetEase(Ease::OutBack));
///     auto seq = Tween::NewSequence(*this);
///     seq.Append(Tween::Scale(node, 1.2f, 0.1f)).Append(Tween::Scale(node, 1.f, 0.1f));
class Tween {
public:
    // Values ------------------------------------------------------------------------------------------------------
    /// Moves whatever `get` reads and `set` writes to `end` over `seconds`; the start is read when it starts.
    static TweenHandle To(const Tracked& target, std::function<float()> get, std::function<void(float)> set, float end,
                          float seconds);
    /// Two, three or four numbers moved together.
    static TweenHandle To(const Tracked& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                          float seconds);
    static TweenHandle To(const Tracked& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                          float seconds);
    static TweenHandle To(const Tracked& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                          float seconds);
    /// Hands each value from `from` to `to` to `onValue`; nothing else is moved.
    static TweenHandle Virtual(const Tracked& target, float from, float to, float seconds,
                               std::function<void(float)> onValue);
    /// The same with three or four numbers: a point, or a colour.
    static TweenHandle Virtual(const Tracked& target, Vec3 from, Vec3 to, float seconds,
                               std::function<void(Vec3)> onValue);
    static TweenHandle Virtual(const Tracked& target, Vec4 from, Vec4 to, float seconds,
                               std::function<void(Vec4)> onValue);

    // Transforms --------------------------------------------------------------------------------------------------
    /// World position, all of it or one axis (the other axes stay free for others to move).
    static TweenHandle Position(TweenTarget target, Vec3 end, float seconds);
    static TweenHandle PositionX(TweenTarget target, float end, float seconds);
    static TweenHandle PositionY(TweenTarget target, float end, float seconds);
    static TweenHandle PositionZ(TweenTarget target, float end, float seconds);
    /// Position in the parent's space.
    static TweenHandle LocalPosition(TweenTarget target, Vec3 end, float seconds);
    static TweenHandle LocalPositionX(TweenTarget target, float end, float seconds);
    static TweenHandle LocalPositionY(TweenTarget target, float end, float seconds);
    static TweenHandle LocalPositionZ(TweenTarget target, float end, float seconds);
    /// Local scale, the same on every axis or per axis.
    static TweenHandle Scale(TweenTarget target, float end, float seconds);
    static TweenHandle Scale(TweenTarget target, Vec3 end, float seconds);
    /// Puts the scale at `from` at once and grows (or shrinks) it back to the scale it has now.
    static TweenHandle ScaleFrom(TweenTarget target, float from, float seconds);
    static TweenHandle ScaleFrom(TweenTarget target, Vec3 from, float seconds);
    /// World rotation to Euler angles (degrees), each angle turning the short way round.
    static TweenHandle Rotation(TweenTarget target, Vec3 endEuler, float seconds);
    /// World rotation along the shortest arc.
    static TweenHandle Rotation(TweenTarget target, Quat end, float seconds);
    static TweenHandle LocalRotation(TweenTarget target, Vec3 endEuler, float seconds);
    static TweenHandle LocalRotation(TweenTarget target, Quat end, float seconds);
    /// Moves the node from where it stands when it starts through `waypoints` (world space), at constant speed;
    /// SetLookAt turns it along the way.
    static TweenHandle Path(TweenTarget target, std::vector<Vec3> waypoints, float seconds,
                            PathType type = PathType::Linear, int resolution = TweenPath::kDefaultResolution);
    /// The same through points in the parent's space.
    static TweenHandle LocalPath(TweenTarget target, std::vector<Vec3> waypoints, float seconds,
                                 PathType type = PathType::Linear, int resolution = TweenPath::kDefaultResolution);

    // Time --------------------------------------------------------------------------------------------------------
    /// A tween that only waits: for OnComplete, or as a pause inside a sequence.
    static TweenHandle Delay(const Tracked& target, float seconds);
    /// Calls `action` after `seconds` (real seconds when `realTime`), unless the target is gone by then.
    static TweenHandle DelayedCall(const Tracked& target, float seconds, std::function<void()> action,
                                   bool realTime = false);
    /// An empty sequence to Append, Join and Insert tweens into; it plays from the next step.
    static Sequence NewSequence(const Tracked& target);

    // Control -----------------------------------------------------------------------------------------------------
    /// Kills the tweens that stand alone with this target (completing them first when asked); returns how many.
    static int Kill(const Tracked& target, bool complete = false);
    /// Kills every tween that stands alone; returns how many.
    static int KillAll(bool complete = false);
    /// Whether a live tween that stands alone has this target.
    static bool IsTweening(const Tracked& target);
    /// Live tweens that stand alone (a sequence counts once).
    static int Count();
    /// The ease of tweens made without one; out-quad unless changed.
    static void SetDefaultEase(Ease ease);
    /// The ease that new tweens take.
    static Ease DefaultEase();

    // The frame ---------------------------------------------------------------------------------------------------
    /// Steps every tween once per frame in the engine's Animate phase; the app and tests call it once at start.
    static void Install();
    /// Steps every tween by hand: scaled ones by `scaledSeconds`, real-time ones by `realSeconds`.
    static void StepAll(float scaledSeconds, float realSeconds);
    /// Steps every tween by hand by `seconds`, whichever clock it follows.
    static void StepAll(float seconds);
};

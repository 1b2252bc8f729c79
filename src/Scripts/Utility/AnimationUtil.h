#pragma once

#include <functional>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/TweenHandle.h"

class Node;
class Text;
class UIRect;

/// Small animations on the tween library: scale pops, a dying side-to-side shake and a floating damage number.
/// Tweens run with the default ease, one cycle, in scaled time; where a `tweens` list is taken every tween started
/// is appended to it, for the owner to stop together (and the owner keeps the list alive while they run).
class AnimationUtil {
public:
    using Callback = std::function<void()>;
    using TweenList = std::vector<TweenHandle>;

    /// Tweens the local scale to `endScale`, then calls back.
    static void TweenScale(Node& target, Vec3 endScale, float duration, TweenList& tweens, Callback onComplete = {});
    /// Pops the scale to `scaleMultiplier` times what it is and back, twice (four cycles of `duration`), ending at
    /// the scale it had; then calls back. The tween is kept in no list.
    static void ScaleUpDown(Node& target, float scaleMultiplier, float duration, Callback onComplete = {});
    /// The same as ScaleUpDown (every axis).
    static void ScaleUpDownY(Node& target, float scaleMultiplier, float duration, Callback onComplete = {});
    /// A routine to start that shakes the world x: `numStep` + 1 tweens of `duration`, to start + distance x (n, -(n
    /// - 1), n - 2 ...) with the sign alternating from the first move, the last back to start. `onComplete` is not
    /// called.
    static Routine Vibrate(Node& target, int numStep, float vibrateDistance, float duration, TweenList& tweens,
                           Callback onComplete = {});
    /// The same for a UI element's local x, in multiples of its width; the first move always goes to +numStep.
    static Routine UIVibrate(UIRect& target, int numStep, float vibrateAltitudeMultiplier, float duration,
                             TweenList& tweens, Callback onComplete = {});
    /// Fades the text in (0.3 s), floats it up one unit (0.5 s), fades it out from 0.6 s to 0.9 s, then leaves it
    /// inactive, opaque and where it stood when the fade-in ended.
    static void ShowDamage(Text& text, TweenList& tweens);
    /// Sets a UI element's size.
    static void SetSize(UIRect& target, Vec2 size);

private:
    /// `baseColor` with its alpha replaced.
    static Vec4 ChangeAlpha(Vec4 baseColor, float alpha) { return {baseColor.r, baseColor.g, baseColor.b, alpha}; }
};

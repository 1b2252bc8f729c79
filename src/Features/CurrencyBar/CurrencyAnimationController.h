#pragma once

#include <functional>
#include <memory>

#include "Kit/ResourcePool/Pool.h"
#include "Platform/Core/Math.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/UIRect.h"

class Node;

/// Flies a handful of icons (coins, hearts) from a point into a counter along a curve, one after another, from a
/// pool of icons, and squeezes the counter as each lands. Every timing is in real seconds, so the flight plays the
/// same while a level is frozen behind a popup.
class CurrencyAnimationController {
public:
    /// How long each of the 20 path steps takes, and how far apart the icons leave.
    static constexpr float kSegmentTime = 0.03f;
    static constexpr float kIconDelay = 0.03f;
    /// The pause at the start of a flight, before which nothing lands.
    static constexpr float kStartInterval = 0.2f;
    /// The icons pop up in turn, each over kGrowSeconds.
    static constexpr float kGrowStagger = 0.05f;
    static constexpr float kGrowSeconds = 0.1f;
    /// When the first icon sets off; each later one leaves kGrowStagger + kIconDelay after it.
    static constexpr float kFirstMove = 0.3f;
    /// After setting off, an icon settles to its full size over kSettleSeconds.
    static constexpr float kSettleDelay = 0.25f;
    static constexpr float kSettleSeconds = 0.03f;
    static constexpr int kPathPoints = 20;
    /// The counter's squeeze at each landing.
    static constexpr float kSqueezeScale = 0.8f;
    static constexpr float kSqueezeSeconds = 0.1f;
    /// The pool of icons: made with 5, keeping at most 10 idle.
    static constexpr int kPoolInitial = 5;
    static constexpr int kPoolMax = 10;

    /// A controller whose icons are copies of `icon`, kept under `container`.
    CurrencyAnimationController(Node& container, Template icon);

    /// Real seconds from the start of a flight until icon `index` lands.
    static float LandingTime(int index);

    /// Flies `starsToAnimate` icons from `startPoint` to `targetPoint` (window pixels, y up; only x and y are used)
    /// under `container`; each landing calls `callback` and squeezes `targetObj`, and `callBackAllComplete` runs
    /// when the last has landed.
    Sequence AnimateObj(Node& container, Vec3 startPoint, Vec3 targetPoint, Node* targetObj, int starsToAnimate,
                        std::function<void()> callback, std::function<void()> callBackAllComplete);
    /// The same from a screen point, placed through the views' camera when there is one (`isWorldSpace`: the point
    /// is already where the views draw), with slower steps.
    Sequence AnimateStarFromWorldPosition(Node& container, Vec3 startPoint, Vec3 targetPoint, Node* targetObj,
                                          int starsToAnimate, bool isWorldSpace, std::function<void()> callback,
                                          std::function<void()> callBackAllComplete);

    Pool<UIRect>& IconPool() { return *_currencyPool; }

private:
    Sequence Fly(Node& container, Vec3 startPoint, Vec3 targetPoint, Node* targetObj, int count, float segmentTime,
                 float iconDelay, std::function<void()> callback, std::function<void()> callBackAllComplete);

    std::unique_ptr<Pool<UIRect>> _currencyPool;
    Vec3 _initialScale{1};
    std::function<void()> _callback;
    std::function<void()> _callBackSeqEnd;
};

#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Tween/Ease.h"

class Node;

/// Small moves and scalings of interface nodes: at once, or as a tween that first stops the node's others.
class UIAnimationHandler {
public:
    static void ForceScale(Node& target, Vec3 scale);
    static void ForceScale(Node& target, float scale);
    /// Puts the node at `from` moved by `delta` along x (or y), at once.
    static void ForceMoveHorizontally(Node& target, Vec3 from, float delta);
    static void ForceMoveVertically(Node& target, Vec3 from, float delta);

    /// Stops the node's tweens, then scales it to `scale` over `duration`.
    static void Scale(Node& target, Vec3 scale, float duration, Ease ease);
    /// Stops the node's tweens, then moves it to `from` moved by `delta` along x over `duration`.
    static void MoveHorizontally(Node& target, Vec3 from, float delta, float duration, Ease ease);
    /// The same along y, after `delay` seconds.
    static void MoveVertically(Node& target, Vec3 from, float delta, float duration, Ease ease, float delay = 0);
};

#pragma once

#include <functional>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/TweenHandle.h"

class Canvas;

/// Turning objects a quarter or half round, hierarchy searches for components, and component-wise vector arithmetic.
class TransformUtil {
public:
    using Callback = std::function<void()>;
    using TweenList = std::vector<TweenHandle>;

    /// Turns the world rotation by +90 degrees of yaw over `duration` (default ease, scaled time), then calls back;
    /// the tween is appended to `tweens`.
    static void RotateRight(Node& target, TweenList& tweens, float duration, Callback onCompletedAction = {});
    /// The same by -90 degrees.
    static void RotateLeft(Node& target, TweenList& tweens, float duration, Callback onCompletedAction = {});
    /// The same by 180 degrees.
    static void RotateBack(Node& target, TweenList& tweens, float duration, Callback onCompletedAction = {});
    /// (initialValue, the target's Euler y, its Euler z).
    static Vec3 GetMaintainedXEulerAngle(const Node& target, float initialValue);

    /// The canvas on the node itself or on its nearest ancestor that has one; nullptr when none has.
    static Canvas* GetCanvasFromParents(const Node& target);
    /// The first T on the child's parent or on the parent's nearest ancestor that has one.
    template <class T>
    static T* GetComponentFromParents(const Node& child) {
        return child.Parent() ? child.Parent()->GetInParent<T>() : nullptr;
    }
    /// The first T of the parent and of each node below it, inactive ones included, depth first, parents before
    /// their children and children in order.
    template <class T>
    static std::vector<T*> GetComponentsFromAllChildren(const Node& parent) {
        std::vector<T*> found;
        Collect(parent, found);
        return found;
    }

    static Vec3 ComponentWiseMultiply(Vec3 a, Vec3 b) { return a * b; }
    /// Plain division, component by component.
    static Vec3 ComponentWiseDivine(Vec3 a, Vec3 b) { return a / b; }

private:
    template <class T>
    static void Collect(const Node& node, std::vector<T*>& found) {
        if (T* component = node.Get<T>()) found.push_back(component);
        for (const auto& child : node.Children()) Collect(*child, found);
    }
};

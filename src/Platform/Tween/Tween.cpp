/*
 * Builds the tweens for plain values, transforms and waits. A value tween is a getter, a setter
 * and an end packed into a ValueCore; a wait is a bare Core with nothing to move. Either one goes
 * to tween_detail::Register, which gives back the handle. Most transform factories only choose a
 * pair of Node methods and pass them to Axis, Whole or Turn, which bind them to the node and call
 * Make. Those bindings hold a raw Node pointer, and Core::Step checks that the owner is alive
 * before it moves anything.
 */
#include "Platform/Tween/Tween.h"

#include "Platform/Scene/Node.h"
#include "Platform/Tween/TweenValues.h"

using tween_detail::ValueCore;

// The node is its own owner, so its destruction ends the tween.
TweenTarget::TweenTarget(Node& n) : node(&n), owner(&n) {}

// The node moves but the component owns the tween, so destroying the component ends it even if the
// node stays.
TweenTarget::TweenTarget(Component& component) : node(&component.node()), owner(&component) {}

namespace {

template <class T>
TweenHandle Make(const Tracked& owner, float seconds, std::function<T()> get, std::function<void(T)> set, T end,
                 bool angles = false) {
    auto core = std::make_shared<ValueCore<T>>(owner, seconds, std::move(get), std::move(set), end);
    core->angles = angles;
    return tween_detail::Register(core);
}

template <class T>
TweenHandle MakeVirtual(const Tracked& owner, float seconds, T from, T to, std::function<void(T)> onValue) {
    // There is no getter to read a start from, so the start is stored here and marked as captured.
    // It is therefore fixed at the call, not when a delay has passed.
    auto core = std::make_shared<ValueCore<T>>(owner, seconds, nullptr, std::move(onValue), to);
    core->start = from;
    core->captured = true;
    return tween_detail::Register(core);
}

// One axis of a vector the node reads and writes; the other axes are left to whoever else moves them.
TweenHandle Axis(TweenTarget t, int axis, float end, float seconds, Vec3 (Node::*get)() const,
                 void (Node::*set)(Vec3)) {
    // The lambdas outlive this call and `t` does not, so they take a copy of the pointer.
    Node* node = t.node;
    // The type is named because it cannot be deduced from a lambda. The To overloads pass ready
    // std::function objects and can leave it out.
    return Make<float>(
        *t.owner, seconds, [node, axis, get] { return (node->*get)()[axis]; },
        [node, axis, get, set](float v) {
            // The vector is read afresh for every write, and only one component is replaced.
            // PositionX and PositionY can thus run on one node together, each keeping what the
            // other has just written.
            Vec3 p = (node->*get)();
            p[axis] = v;
            (node->*set)(p);
        },
        end);
}

// Writes all three components at every move, so beside an Axis tween of the same vector the one
// that runs later decides the shared axis.
TweenHandle Whole(TweenTarget t, Vec3 end, float seconds, Vec3 (Node::*get)() const, void (Node::*set)(Vec3),
                  bool angles = false) {
    Node* node = t.node;
    return Make<Vec3>(
        *t.owner, seconds, [node, get] { return (node->*get)(); }, [node, set](Vec3 v) { (node->*set)(v); }, end,
        angles);
}

// Carries the rotation as a single quaternion, where the Euler overloads go through Whole with
// three separate angles.
TweenHandle Turn(TweenTarget t, Quat end, float seconds, Quat (Node::*get)() const, void (Node::*set)(Quat)) {
    Node* node = t.node;
    return Make<Quat>(
        *t.owner, seconds, [node, get] { return (node->*get)(); }, [node, set](Quat q) { (node->*set)(q); }, end);
}

// Node's setters are overloaded; these pick the vector ones.
void SetLocalScale(Node& node, Vec3 scale) { node.SetLocalScale(scale); }

}  // namespace

TweenHandle Tween::To(const Tracked& target, std::function<float()> get, std::function<void(float)> set, float end,
                      float seconds) {
    return Make(target, seconds, std::move(get), std::move(set), end);
}
TweenHandle Tween::To(const Tracked& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                      float seconds) {
    return Make(target, seconds, std::move(get), std::move(set), end);
}
TweenHandle Tween::To(const Tracked& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                      float seconds) {
    return Make(target, seconds, std::move(get), std::move(set), end);
}
TweenHandle Tween::To(const Tracked& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                      float seconds) {
    return Make(target, seconds, std::move(get), std::move(set), end);
}

TweenHandle Tween::Virtual(const Tracked& target, float from, float to, float seconds,
                           std::function<void(float)> onValue) {
    return MakeVirtual(target, seconds, from, to, std::move(onValue));
}
TweenHandle Tween::Virtual(const Tracked& target, Vec3 from, Vec3 to, float seconds,
                           std::function<void(Vec3)> onValue) {
    return MakeVirtual(target, seconds, from, to, std::move(onValue));
}
TweenHandle Tween::Virtual(const Tracked& target, Vec4 from, Vec4 to, float seconds,
                           std::function<void(Vec4)> onValue) {
    return MakeVirtual(target, seconds, from, to, std::move(onValue));
}

// Getter and setter must be of the same space, here and in the factories below; otherwise the
// start would be read in one space and written back in the other.
TweenHandle Tween::Position(TweenTarget t, Vec3 end, float seconds) {
    return Whole(t, end, seconds, &Node::Position, &Node::SetPosition);
}
// The number is the index into the vector: 0 for x, 1 for y, 2 for z.
TweenHandle Tween::PositionX(TweenTarget t, float end, float seconds) {
    return Axis(t, 0, end, seconds, &Node::Position, &Node::SetPosition);
}
TweenHandle Tween::PositionY(TweenTarget t, float end, float seconds) {
    return Axis(t, 1, end, seconds, &Node::Position, &Node::SetPosition);
}
TweenHandle Tween::PositionZ(TweenTarget t, float end, float seconds) {
    return Axis(t, 2, end, seconds, &Node::Position, &Node::SetPosition);
}
TweenHandle Tween::LocalPosition(TweenTarget t, Vec3 end, float seconds) {
    return Whole(t, end, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}
TweenHandle Tween::LocalPositionX(TweenTarget t, float end, float seconds) {
    return Axis(t, 0, end, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}
TweenHandle Tween::LocalPositionY(TweenTarget t, float end, float seconds) {
    return Axis(t, 1, end, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}
TweenHandle Tween::LocalPositionZ(TweenTarget t, float end, float seconds) {
    return Axis(t, 2, end, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

// One number fills all three axes, so 1.2 becomes (1.2, 1.2, 1.2).
TweenHandle Tween::Scale(TweenTarget t, float end, float seconds) { return Scale(t, Vec3(end), seconds); }
TweenHandle Tween::Scale(TweenTarget t, Vec3 end, float seconds) {
    Node* node = t.node;
    return Make<Vec3>(
        *t.owner, seconds, [node] { return node->LocalScale(); }, [node](Vec3 s) { SetLocalScale(*node, s); }, end);
}
TweenHandle Tween::ScaleFrom(TweenTarget t, float from, float seconds) { return ScaleFrom(t, Vec3(from), seconds); }
// Made as a tween towards `from` and then reversed by From(). A node at scale 1 with `from` 0
// jumps to 0 and grows back to 1.
TweenHandle Tween::ScaleFrom(TweenTarget t, Vec3 from, float seconds) { return Scale(t, from, seconds).From(); }

TweenHandle Tween::Rotation(TweenTarget t, Vec3 endEuler, float seconds) {
    // The final flag marks the numbers as angles, so going from 350 to 10 degrees turns by 20 and
    // not back by 340.
    return Whole(t, endEuler, seconds, &Node::Euler, &Node::SetEuler, true);
}
TweenHandle Tween::Rotation(TweenTarget t, Quat end, float seconds) {
    return Turn(t, end, seconds, &Node::Rotation, &Node::SetRotation);
}
TweenHandle Tween::LocalRotation(TweenTarget t, Vec3 endEuler, float seconds) {
    return Whole(t, endEuler, seconds, &Node::LocalEuler, &Node::SetLocalEuler, true);
}
TweenHandle Tween::LocalRotation(TweenTarget t, Quat end, float seconds) {
    return Turn(t, end, seconds, &Node::LocalRotation, &Node::SetLocalRotation);
}

TweenHandle Tween::Delay(const Tracked& target, float seconds) {
    return tween_detail::Register(std::make_shared<tween_detail::Core>(target, seconds));
}

// The wait is the tween's duration, not its delay, and the action runs when GotoFull finds the
// tween complete. It has a field of its own, so an OnComplete callback does not replace it and is
// called right after it.
TweenHandle Tween::DelayedCall(const Tracked& target, float seconds, std::function<void()> action, bool realTime) {
    auto core = std::make_shared<tween_detail::Core>(target, seconds);
    core->action = std::move(action);
    core->realTime = realTime;
    return tween_detail::Register(core);
}

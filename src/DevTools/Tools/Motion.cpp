/*
 * Per-frame movers that each change their own node, scaling the step by the frame time so the pace
 * does not depend on the frame rate.
 */
#include "DevTools/Tools/Motion.h"

#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"

namespace Kestrun::Tools {

namespace {
constexpr Vec3 kUp{0, 1, 0};

/// The straight-line blend of two rotations, the short way round.
Quat Blend(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; flipping one avoids blending the long
    // way round.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}
}  // namespace

void TargetLookAt::OnUpdate() {
    Node* looked = target.Get();
    if (!looked) return;
    const Vec3 point = looked->Position() + kUp * offsetHeight;
    // The distance is measured to the target itself, without the height offset used for looking.
    if (limitDistance && glm::distance(node().Position(), looked->Position()) <= minDistanceToLook) return;
    const Vec3 way = point - node().Position();
    if (glm::length(way) <= Math::kEpsilon) return;
    const float t = Math::Clamp01(smooth * Time::Delta());
    node().SetRotation(Blend(node().Rotation(), Math::LookRotation(way, kUp), t));
}

void RotateObject::OnUpdate() {
    // Multiplying on the right applies the step about the node's own, already turned axes.
    node().SetLocalRotation(node().LocalRotation() * Math::FromEuler(rotationSpeed * Time::Delta()));
}

void RotateCameraAround::OnUpdate() {
    const Node& center = objectLookAt ? *objectLookAt : node();
    const Vec3 pivot = center.Position();
    if (glm::length(pivot - node().Position()) > Math::kEpsilon) node().LookAt(pivot);
    const Quat turn = Math::AngleAxis(speed * Time::Delta(), kUp);
    node().SetPosition(pivot + turn * (node().Position() - pivot));
    // The same turn is applied to the offset and the rotation, so the node still faces the pivot
    // after moving. When it is its own pivot, the offset is zero and it spins in place.
    node().SetRotation(turn * node().Rotation());
}

void TranslateObject::OnUpdate() { node().SetPosition(node().Position() + node().Forward() * speed * Time::Delta()); }

}  // namespace Kestrun::Tools

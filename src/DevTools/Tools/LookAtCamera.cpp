/*
 * Turns a node towards the camera, at once on enabling and then each frame, smoothly if asked.
 * Align first moves the node above its parent when asked, since the direction is measured from the
 * new position.
 */
#include "DevTools/Tools/LookAtCamera.h"

#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Node.h"

namespace Kestrun::Tools {

namespace {
constexpr Vec3 kUp{0, 1, 0};
}

void LookAtCamera::OnStart() {
    if (detachOnStart) {
        // Remembered before detaching, which clears the node's own link to it.
        parent = node().Parent();
        node().SetParent(nullptr);
    }
    if (!cameraMain) cameraMain = Camera::Main();
}

void LookAtCamera::OnEnable() { Align(false); }

void LookAtCamera::OnUpdate() { Align(useSmothRotation); }

void LookAtCamera::Align(bool smooth) {
    const Camera* camera = cameraMain.Get();
    if (!camera) return;
    if (alignUp && parent) node().SetPosition(parent->Position() + kUp * height);
    // Level with the object: the camera's height does not tilt it.
    Vec3 towards = camera->node().Position() - node().Position();
    towards.y = 0;
    // A camera straight above or below leaves no level direction, so the rotation stays as it is.
    if (glm::length(towards) <= Math::kEpsilon) return;
    Quat turned = Math::LookRotation(towards, kUp);
    // A 0.02 s frame covers 0.08 of the remaining turn.
    if (smooth) turned = glm::slerp(node().Rotation(), turned, Math::Clamp01(Time::Delta() * kSmoothTurnRate));
    Vec3 euler = Math::ToEuler(turned);
    if (justY) euler.x = 0;
    euler.z = 0;
    node().SetEuler(euler);
}

}  // namespace Kestrun::Tools

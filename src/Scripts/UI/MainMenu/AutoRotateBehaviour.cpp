/*
 * Each update adds a turn scaled by the frame's time, keeping the pace independent of frame rate.
 */
#include "Scripts/UI/MainMenu/AutoRotateBehaviour.h"

#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"

void AutoRotateBehaviour::OnUpdate() {
    const Quat turn = Math::FromEuler({0, 0, -speed * Time::Delta()});
    node().SetLocalRotation(node().LocalRotation() * turn);
}

/*
 * Small components tied to lifecycle hooks: one hides its node after a wait, another turns off
 * screen sleep and asks the scene manager to keep its node.
 */
#include "DevTools/Tools/LifecycleEvents.h"

#include "Platform/Scene/Node.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Device.h"

namespace Kestrun::Tools {

void DisableAfterTime::OnEnable() {
    Routines::After(*this, wait, [this] { node().SetActive(false); });
}

void NeverSleep::OnCreate() {
    Device::SetSleepTimeout(Device::kNeverSleep);
    SceneManager::Survive(node());
}

}  // namespace Kestrun::Tools

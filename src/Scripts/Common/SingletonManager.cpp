/*
 * The first copy claims Instance; a later one deactivates and destroys its own node.
 */
#include "Scripts/Common/SingletonManager.h"

#include "Platform/Scene/Node.h"

void SingletonManager::OnCreate() {
    if (Instance && Instance.Get() != this) {
        node().SetActive(false);
        Destroy(node());
        return;
    }
    Instance = this;
}

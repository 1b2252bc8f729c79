/*
 * Resets or destroys the pool under a key; an unknown key does nothing.
 */
#include "Kit/ResourcePool/PoolManager.h"

void PoolManager::ResetPool(Pool key) {
    if (const auto found = _poolObjects.find(key); found != _poolObjects.end()) found->second->Reset();
}

void PoolManager::DestroyPool(Pool key) {
    const auto found = _poolObjects.find(key);
    if (found == _poolObjects.end()) return;
    // Comes before the erase, which alone would leave the container in the scene.
    found->second->Destroy();
    _poolObjects.erase(found);
}

/*
 * Keeps the one live registry of pools and routes the static calls to it through a handle.
 * OnCreate claims the handle and keeps the node across scene changes, and OnDestroy gives it up.
 * While there is no registry, adding a pool drops it and finding one gives null, so the registry
 * must be created before pools are registered.
 */
#include "PartnerKit/Pooling/ObjectPoolingEverything.h"

#include "Platform/Scene/Node.h"

namespace {
Handle<ObjectPoolingEverything> instance;
}

ObjectPoolingEverything* ObjectPoolingEverything::Instance() { return instance.Get(); }

void ObjectPoolingEverything::OnCreate() {
    _poolGroup.clear();
    if (instance && instance.Get() != this) {
        Destroy(node());
        return;
    }
    instance = this;
    SceneManager::Survive(node());
}

void ObjectPoolingEverything::OnDestroy() {
    // A duplicate that removed itself also ends here, and it must not clear the handle of the
    // first.
    if (instance.Get() == this) instance = nullptr;
}

void ObjectPoolingEverything::AddToPool(const std::string& key, ObjectPool pool) {
    if (!instance) return;
    instance->_poolGroup.insert_or_assign(key, std::move(pool));
}

ObjectPool* ObjectPoolingEverything::Find(std::string_view key) {
    if (!instance) return nullptr;
    auto found = instance->_poolGroup.find(std::string(key));
    return found == instance->_poolGroup.end() ? nullptr : &found->second;
}

void ObjectPoolingEverything::ReturnToPool(std::string_view key, Node& gameObject) {
    if (ObjectPool* pool = Find(key)) pool->ReturnPool(gameObject);
}

Node& ObjectPoolingEverything::SpawnGameObject(const Template& prefab) {
    return SceneManager::Instantiate(prefab, instance ? &instance->node() : nullptr, "Pooled");
}

void ObjectPool::ReturnPool(Node& gameObject) {
    // Without a registry the object keeps its parent. It is still deactivated, which is what marks
    // it as idle for GetFromPool.
    if (ObjectPoolingEverything* root = ObjectPoolingEverything::Instance()) gameObject.SetParent(&root->node(), true);
    gameObject.SetActive(false);
}

#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"

/// A pooled object and the component that the pool hands out for it.
struct GameObjectWithComponent {
    Handle<Node> gameObject;
    Handle<Component> component;
};

/// A template with the key and size of the pool it would fill.
struct PrefabWithIdentifier {
    Template prefab;
    std::string identifier;
    int poolSize = 0;

    const Template& Prefab() const { return prefab; }
    const std::string& Identifier() const { return identifier; }
};

/// A pool of a fixed number of objects made from one template. It never grows: with every object in use it hands
/// them out again in turn, so a caller may share an object with the one that took it before.
class ObjectPool {
public:
    /// Makes `poolSize` inactive instances of the template under the pool root.
    template <class T>
    void Init(const Template& prefab, int poolSize) {
        _cachedPrefab = prefab;
        // A scene that gives no template gets an empty pool, whose takes find nothing.
        _pool.assign(prefab ? poolSize : 0, {});
        for (auto& slot : _pool) Fill<T>(slot);
    }

    /// The first idle object (a destroyed one is made afresh on the way), activated; with none idle, the one after
    /// the object handed out last. Null for an empty pool or an object without a `T`.
    template <class T>
    T* GetFromPool() {
        if (_pool.empty()) return nullptr;
        for (int i = 0; i < int(_pool.size()); ++i) {
            if (!_pool[i].gameObject) {
                Fill<T>(_pool[i]);
                continue;
            }
            if (!_pool[i].gameObject->ActiveSelf()) {
                _currentIndex = i;
                break;
            }
        }
        GameObjectWithComponent& slot = _pool[_currentIndex];
        _currentIndex = (_currentIndex + 1) % int(_pool.size());
        if (!slot.gameObject) return nullptr;
        slot.gameObject->SetActive(true);
        return dynamic_cast<T*>(slot.component.Get());
    }

    /// Takes the object back under the pool root, where it was in the world, and deactivates it.
    void ReturnPool(Node& gameObject);

    int Size() const { return int(_pool.size()); }

private:
    template <class T>
    void Fill(GameObjectWithComponent& slot);

    std::vector<GameObjectWithComponent> _pool;
    int _currentIndex = 0;
    Template _cachedPrefab;
};

/// The registry of keyed pools for the recurring objects of the screw puzzle and the older screens. One lives for
/// the whole run and is the pool root: idle objects wait under it.
class ObjectPoolingEverything : public Component {
public:
    static ObjectPoolingEverything* Instance();

    /// Registers `pool` under `key`; a second pool under the same key takes its place.
    static void AddToPool(const std::string& key, ObjectPool pool);
    /// An object from the pool under exactly that key, or null when no pool has it.
    template <class T>
    static T* GetFromPool(std::string_view identifier) {
        ObjectPool* pool = Find(identifier);
        return pool ? pool->GetFromPool<T>() : nullptr;
    }
    static void ReturnToPool(std::string_view key, Node& gameObject);
    /// An instance of the template under the pool root.
    static Node& SpawnGameObject(const Template& prefab);
    static bool HasPool(std::string_view key) { return Find(key) != nullptr; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static ObjectPool* Find(std::string_view key);

    std::unordered_map<std::string, ObjectPool> _poolGroup;
};

template <class T>
void ObjectPool::Fill(GameObjectWithComponent& slot) {
    Node& object = ObjectPoolingEverything::SpawnGameObject(_cachedPrefab);
    slot.gameObject = &object;
    slot.component = object.GetInChildren<T>(true);
    object.SetActive(false);
}

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "Kit/ResourcePool/Pool.h"
#include "Platform/Scene/Component.h"

/// A registry of pools by key, whose containers go under one object of the scene. The component names that object
/// when it is created; until then, pools go to the root of the active scene.
class PoolManager : public Component {
public:
    /// The keys of the pools. (Nested because the pool template itself is called Pool.)
    enum class Pool : int32_t { None = 0 };

    /// The object under which the pools' containers go; set by the scene's builder.
    Node* _PoolContainer = nullptr;

    /// Makes a pool under `key`, unless one is there already.
    template <class T>
    static void CreatePool(Pool key, std::string name, Template build, int initialSize, int maxSize) {
        if (_poolObjects.contains(key)) return;
        _poolObjects.emplace(key, std::make_unique<TypedPool<T>>(_poolContainer.Get(), std::move(name),
                                                                 std::move(build), initialSize, maxSize));
    }

    /// An instance from the pool under `key` (made, empty with at most 10 idle, when there is none). A pool of
    /// another component type under that key is a programming error and throws.
    template <class T>
    static T& GetFromPool(Pool key, std::string name, Template build) {
        CreatePool<T>(key, std::move(name), std::move(build), 0, kDefaultMaxSize);
        return Typed<T>(key).Get();
    }

    /// Takes `object` back into the pool under `key`, made when there is none with a bare node holding a new T as
    /// its template.
    template <class T>
    static void AddToPool(Pool key, T& object) {
        CreatePool<T>(
            key, object.node().Name(), [](Node& root) { root.Add<T>(); }, 0, kDefaultMaxSize);
        Typed<T>(key).Add(object);
    }

    /// Takes back everything the pool under `key` handed out.
    static void ResetPool(Pool key);
    /// Destroys the pool under `key` with its instances, and forgets it.
    static void DestroyPool(Pool key);

    static constexpr int kDefaultMaxSize = 10;

protected:
    void OnCreate() override { _poolContainer = _PoolContainer; }

private:
    struct AnyPool {
        explicit AnyPool(std::type_index t) : type(t) {}
        virtual ~AnyPool() = default;
        virtual void Reset() = 0;
        virtual void Destroy() = 0;
        std::type_index type;
    };
    template <class T>
    struct TypedPool : AnyPool {
        template <class... Args>
        explicit TypedPool(Args&&... args) : AnyPool(typeid(T)), pool(std::forward<Args>(args)...) {}
        void Reset() override { pool.Reset(); }
        void Destroy() override { pool.Destroy(); }
        ::Pool<T> pool;
    };

    template <class T>
    static ::Pool<T>& Typed(Pool key) {
        AnyPool& any = *_poolObjects.at(key);
        if (any.type != typeid(T)) throw std::logic_error("the pool under this key holds another component type");
        return static_cast<TypedPool<T>&>(any).pool;
    }

    static inline Handle<Node> _poolContainer;
    static inline std::map<Pool, std::unique_ptr<AnyPool>> _poolObjects;
};

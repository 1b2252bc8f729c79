#pragma once

#include <string>
#include <typeinfo>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Kestrun::Tools {

namespace singleton_detail {
/// The plain name of a type, without its namespaces, for the object made to hold it.
std::string ShortTypeName(const char* mangled);
}  // namespace singleton_detail

/// A component of which one instance is wanted: the first one created is registered, later ones destroy their own
/// object, and asking for it finds or makes one.
///
///     class Music : public Kestrun::Tools::Singleton<Music> { ... };
///     Music::Ins().Play();
template <class T>
class Singleton : public Component {
public:
    /// Keeps the registered instance's object across scene loads.
    bool isPersistent = false;

    /// The registered instance; found in the loaded scenes, or made on a new object named after T, when there is
    /// none yet.
    static T& Ins() {
        if (T* registered = _instance.Get()) return *registered;
        T* found = FindLoaded();
        if (!found) {
            Node& holder = SceneManager::CreateNode(singleton_detail::ShortTypeName(typeid(T).name()));
            found = &holder.Add<T>();
        }
        _instance = found;
        return *found;
    }

protected:
    void OnCreate() override {
        if (T* registered = _instance.Get(); registered && registered != this) {
            Destroy(node());
            return;
        }
        _instance = static_cast<T*>(this);
        if (isPersistent) SceneManager::Survive(node());
    }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance = nullptr;
    }

private:
    static T* FindLoaded() {
        for (int i = 0; i < SceneManager::Count(); ++i)
            for (const auto& root : SceneManager::At(i).Roots())
                if (T* found = root->GetInChildren<T>()) return found;
        return nullptr;
    }

    static inline Handle<T> _instance;
};

}  // namespace Kestrun::Tools

#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

class Scene;

/// Physics and render layers by number; the names are the ones the game asks for.
namespace Layers {
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kUI = 5;
inline constexpr int kTile = 6;
inline constexpr int kCount = 32;
/// The number of a layer by name, -1 when there is none.
int ByName(std::string_view name);
/// Registers a further layer name; returns its number.
int Define(std::string_view name);
std::string_view Name(int layer);
/// A mask of one or more layers by name.
template <class... Names>
unsigned Mask(Names... names) {
    return ((ByName(names) >= 0 ? 1u << ByName(names) : 0u) | ...);
}
/// What queries hit when no mask is given: everything but "Ignore Raycast".
inline constexpr unsigned kDefaultQueryMask = ~(1u << kIgnoreRaycast);
}  // namespace Layers

/// An object in a scene: a name, a place in the hierarchy, a transform, an active state, a layer and components.
///
/// Nodes are made by a scene or a parent and destroyed with Destroy(); hold a Handle<Node> to keep a reference that
/// outlives it safely.
class Node : public Tracked {
public:
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return *_scene; }

    // Hierarchy ---------------------------------------------------------------------------------------------------
    Node* Parent() const { return _parent; }
    /// A new child at the end of this node's children. Its components wake when the node is active.
    Node& AddChild(std::string name);
    std::span<const std::unique_ptr<Node>> Children() const { return _children; }
    Node& Child(int index) const { return *_children[index]; }
    int ChildCount() const { return int(_children.size()); }
    /// Moves the node under `parent` (nullptr: to the root of its scene), keeping its world pose when asked.
    void SetParent(Node* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    /// A descendant by path of names, as "Panel/Title"; nullptr when there is none.
    Node* Find(std::string_view path) const;
    bool IsChildOf(const Node& ancestor) const;
    Node& Root();

    // Active state and layer --------------------------------------------------------------------------------------
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    /// Sets the layer of this node and all below it.
    void SetLayerRecursively(int layer);
    bool IsDestroying() const { return _destroying; }

    // Transform ---------------------------------------------------------------------------------------------------
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEuler() const { return Math::ToEuler(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Math::FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Euler() const { return Math::ToEuler(Rotation()); }
    /// The world scale, exact only without rotated, unevenly scaled parents.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(Math::FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }
    /// Turns by `degrees` about an axis given in world space through the node's own position.
    void RotateAround(Vec3 worldAxis, float degrees);
    void LookAt(Vec3 worldPoint, Vec3 up = {0, 1, 0});
    /// Changes every time the world pose of this node may have changed; renderers and colliders compare it.
    unsigned PoseVersion() const;

    // Components --------------------------------------------------------------------------------------------------
    /// Adds a component. On a live, active node it wakes at once (OnCreate, OnEnable); inside a template it waits for
    /// the template to be finished, so that the builder can fill its fields first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }
    template <class T>
    T* Get() const {
        // Views ask each node for the same few types over and over while they are laid out and drawn, and a failed
        // dynamic_cast walks the whole class tree comparing names: the answers are kept until the components change.
        const std::type_info* type = &typeid(T);
        for (const Lookup& lookup : _lookups)
            if (lookup.type == type) return static_cast<T*>(const_cast<void*>(lookup.found));
        T* found = nullptr;
        for (auto& c : _components)
            if (auto* cast = dynamic_cast<T*>(c.get()); cast && !c->IsDestroying()) {
                found = cast;
                break;
            }
        _lookups.push_back({type, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) found.push_back(t);
        return found;
    }
    /// This node first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* found = Get<T>()) return found;
        for (auto& child : _children)
            if (auto* found = child->GetInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    /// This node first, then its ancestors.
    template <class T>
    T* GetInParent() const {
        for (const Node* n = this; n; n = n->_parent)
            if (auto* found = n->Get<T>()) return found;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend void Destroy(Node&);
    friend void Destroy(Component&);

    Node(Scene& scene, Node* parent, std::string name);
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto* t : GetAll<T>()) found.push_back(t);
        for (auto& child : _children) child->CollectInChildren(found, includeInactive);
    }
    void UpdateActiveInHierarchy();
    void InvalidatePose();
    void MoveToScene(Scene& scene);

    std::string _name;
    Scene* _scene;
    Node* _parent;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    /// What `Get` found for each type asked; emptied whenever a component comes, goes or starts being destroyed.
    struct Lookup {
        const std::type_info* type;
        const void* found;
    };
    mutable std::vector<Lookup> _lookups;
    Vec3 _localPosition{0}, _localScale{1};
    Quat _localRotation{1, 0, 0, 0};
    mutable Mat4 _localToWorld{1};
    mutable bool _poseDirty = true;
    mutable unsigned _poseVersion = 1;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    int _layer = Layers::kDefault;
};

/// Queues a node, with everything below it, for destruction at the end of the frame. Safe inside its own callbacks.
void Destroy(Node& node);
/// Queues a component for destruction at the end of the frame.
void Destroy(Component& component);
/// Destroys a node after `seconds` of scaled time, unless it is destroyed before.
void Destroy(Node& node, float seconds);

template <class T>
T* Component::Get() const {
    return _node->Get<T>();
}

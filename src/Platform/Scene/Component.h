#pragma once

#include "Platform/Core/Handle.h"

class Node;
class Collider;
struct Collision;

/// Behaviour attached to a node. The engine calls the steps below; all of them run on the main thread.
///
/// Order for one component: OnValidate (once, when its template has been filled in), OnCreate (when its node is
/// first active), OnEnable, OnStart (before its first update), OnUpdate and OnLateUpdate each frame, OnDisable,
/// OnDestroy (at the end of the frame in which it was destroyed, or when its scene unloads).
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& node() const { return *_node; }

    bool Enabled() const { return _enabled; }
    /// Runs OnEnable or OnDisable when the component's node is active.
    void SetEnabled(bool enabled);
    /// Enabled, and its node is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// Queued for destruction: it is gone at the end of this frame.
    bool IsDestroying() const { return _destroying; }

    /// Another component on the same node.
    template <class T>
    T* Get() const;

protected:
    virtual void OnValidate() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The app goes to the background (true) and comes back (false).
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnLowMemory() {}

    /// Physics callbacks for the colliders on this node (solid contacts and trigger overlaps).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

private:
    friend class Node;
    friend class Scene;
    friend class SceneManager;
    friend class Physics;
    friend void Destroy(Component&);

    enum class Stage : unsigned char { Built, Created, Started };

    Node* _node = nullptr;
    bool _enabled = true;
    bool _enabledCalled = false;  // OnEnable has run without a matching OnDisable
    bool _destroying = false;
    Stage _stage = Stage::Built;
    bool _validated = false;
};

// Component::Get reads the node's components, so every user of a component sees the node too.
#include "Platform/Scene/Node.h"  // IWYU pragma: export

#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

/// Instances of a template with a component T, kept for reuse so that effects shown again and again are not built
/// afresh each time. Idle instances wait inactive under the pool's own container object; `Get` hands one out (still
/// inactive and under the container: the caller places and activates it), `Add` takes one back. Only the idle stock
/// is capped, at `maxSize`: a pool hands out as many as are asked for, and destroys what comes back beyond the cap.
template <class T>
class Pool {
public:
    /// Makes the container, named `name`, under `parent` (at the root of the active scene when null), and fills the
    /// idle stock with min(initialSize, maxSize) instances of `build`.
    Pool(Node* parent, std::string name, Template build, int initialSize, int maxSize)
        : _objectToPool(std::move(build)), _name(std::move(name)), _maxSize(maxSize) {
        Node& container = parent ? parent->AddChild(_name) : SceneManager::CreateNode(_name);
        _poolContainer = &container;
        for (int i = 0; i < std::min(initialSize, maxSize); ++i) _poolObjects.push_back(&CreateObject());
    }

    /// The oldest idle instance (a new one when none is idle), now counted as handed out.
    T& Get() {
        while (!_poolObjects.empty() && !_poolObjects.front()) _poolObjects.pop_front();
        if (_poolObjects.empty()) _poolObjects.push_back(&CreateObject());
        T& object = *_poolObjects.front();
        _poolObjects.pop_front();
        _activeObjects.push_back(&object);
        return object;
    }

    /// Takes `object` back (from this pool or not): inactive, under the container, last in the idle queue.
    void Add(T& object) {
        const auto found = std::find(_activeObjects.begin(), _activeObjects.end(), &object);
        if (found != _activeObjects.end()) _activeObjects.erase(found);
        ReturnToPool(object);
        Trim();
    }

    /// Takes back the instance handed out last, if any.
    void RemoveLast() {
        if (_activeObjects.empty()) return;
        Handle<T> last = _activeObjects.back();
        _activeObjects.pop_back();
        if (last) ReturnToPool(*last);
        Trim();
    }

    /// Takes back every instance handed out, in the order they went.
    void Reset() {
        for (auto& active : _activeObjects)
            if (active) ReturnToPool(*active);
        _activeObjects.clear();
        Trim();
    }

    /// Takes everything back and destroys the container with every instance under it.
    void Destroy() {
        Reset();
        _poolObjects.clear();
        if (_poolContainer) ::Destroy(*_poolContainer);
    }

    int IdleCount() const { return int(_poolObjects.size()); }
    int ActiveCount() const { return int(_activeObjects.size()); }
    Node* Container() const { return _poolContainer.Get(); }

private:
    T& CreateObject() {
        // Built inactive, so that its components wake only when the caller first activates it.
        const Template build = _objectToPool;
        Node& node = SceneManager::Instantiate(
            [build](Node& root) {
                if (build) build(root);
                root.SetActive(false);
            },
            _poolContainer.Get(), _name);
        T* object = node.Get<T>();
        if (!object) throw std::logic_error("the template of the pool \"" + _name + "\" lacks the pooled component");
        return *object;
    }

    void ReturnToPool(T& object) {
        object.node().SetActive(false);
        if (_poolContainer) object.node().SetParent(_poolContainer.Get());
        _poolObjects.push_back(&object);
    }

    void Trim() {
        while (int(_poolObjects.size()) > _maxSize) {
            Handle<T> oldest = _poolObjects.front();
            _poolObjects.pop_front();
            if (oldest) ::Destroy(oldest->node());
        }
    }

    Handle<Node> _poolContainer;
    std::deque<Handle<T>> _poolObjects;
    std::vector<Handle<T>> _activeObjects;
    Template _objectToPool;
    std::string _name;
    int _maxSize;
};

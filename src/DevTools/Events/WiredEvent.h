#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Core/Handle.h"

namespace Kestrun::Events {

/// Actions that a builder wires to a tool, as an editor would: run in the order they were added. A record that holds
/// one can be copied, so tools keep lists of them. An action added for an owner is skipped once the owner is gone.
template <class... Args>
class WiredEvent {
public:
    using Action = std::function<void(Args...)>;

    void AddListener(Action action) { _listeners.push_back({std::move(action), {}, false}); }
    void AddListener(const Tracked& owner, Action action) {
        _listeners.push_back({std::move(action), owner.Token(), true});
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int ListenerCount() const { return int(_listeners.size()); }

    /// Runs every action whose owner is still there; an action added meanwhile waits for the next call.
    void Invoke(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners)
            if (!listener.owned || !listener.owner.expired()) listener.action(args...);
    }

private:
    struct Listener {
        Action action;
        std::weak_ptr<void> owner;
        bool owned;
    };
    std::vector<Listener> _listeners;
};

}  // namespace Kestrun::Events

#pragma once

#include <any>
#include <vector>

class Component;

namespace Kestrun::Events {

class GameEventListener;

/// A shared signal that scenes wire up without code: listeners register while enabled, and raising it tells each of
/// them, with the component that raised it and any data.
class GameEvent {
public:
    /// Adds a listener unless it is already registered.
    void RegisterListener(GameEventListener& listener);
    /// Removes a listener if it is registered.
    void UnregisterListener(GameEventListener& listener);

    /// Tells every listener in registration order; one registered during the raise is told too.
    void Invoke(Component* sender, const std::any& data);
    void Invoke() { Invoke(nullptr, {}); }
    void Invoke(Component* sender) { Invoke(sender, {}); }
    void Invoke(const std::any& data) { Invoke(nullptr, data); }

    int ListenerCount() const { return int(listeners.size()); }

private:
    std::vector<GameEventListener*> listeners;
};

}  // namespace Kestrun::Events

#include "DevTools/Events/GameEvent.h"

#include <algorithm>

#include "DevTools/Events/GameEventListener.h"

namespace Kestrun::Events {

void GameEvent::RegisterListener(GameEventListener& listener) {
    if (std::find(listeners.begin(), listeners.end(), &listener) == listeners.end()) listeners.push_back(&listener);
}

void GameEvent::UnregisterListener(GameEventListener& listener) { std::erase(listeners, &listener); }

void GameEvent::Invoke(Component* sender, const std::any& data) {
    // By index against the current count, so that a listener added during the raise hears it as well.
    for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnEventRaised(sender, data);
}

void GameEventListener::OnEventRaised(Component* sender, const std::any& data) { response.Invoke(sender, data); }

void GameEventListener::OnEnable() {
    if (gameEvent) gameEvent->RegisterListener(*this);
}

void GameEventListener::OnDisable() {
    if (gameEvent) gameEvent->UnregisterListener(*this);
}

void GameEventListener::OnDestroy() {
    // A listener destroyed while enabled must not stay behind in a shared event.
    if (gameEvent) gameEvent->UnregisterListener(*this);
}

}  // namespace Kestrun::Events

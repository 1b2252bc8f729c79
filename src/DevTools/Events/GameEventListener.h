#pragma once

#include <any>

#include "Platform/Scene/Component.h"
#include "Platform/UI/UIEvent.h"

namespace Kestrun::Events {

class GameEvent;

/// What a listener does when its game event is raised: the actions take the raising component and the data.
using CustomGameEvent = UIEvent<Component*, const std::any&>;

/// Hears a game event while enabled and passes each raise on to its response.
class GameEventListener : public Component {
public:
    GameEvent* gameEvent = nullptr;
    CustomGameEvent response;

    /// Runs the response with the raise's sender and data.
    void OnEventRaised(Component* sender, const std::any& data);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Kestrun::Events

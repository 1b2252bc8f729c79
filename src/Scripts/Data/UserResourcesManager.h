#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Scene/Component.h"

class UserResourcesObserver;

/// Banks the coins that the reward-collecting widget hands out piece by piece, and announces each new balance.
class UserResourcesManager : public Component {
public:
    /// The new coin balance after coins were added; the coin counter shows it.
    static inline Event<float> updateCoinTextEvent;

    /// The holder the coins go to; the game's one holder unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;

    /// Adds collected coins to the player's resources and announces the new balance.
    void AddCoin(float value);

    /// The event raised for each collected reward piece with its share of the coins.
    static Event<float>& CollectedCoinEvent();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    UserResourcesObserver& Observer() const;
};

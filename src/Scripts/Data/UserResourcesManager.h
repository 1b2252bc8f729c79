#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Scene/Component.h"

class UserResourcesObserver;

/// Banks the coins that the reward-collecting widget hands out piece by piece, and announces each new balance.
///
/// It hears the widget's coin event while it exists. When a scene holds more than one, only the first made of those
/// alive banks, so that a piece is never paid twice; with none, the claims pay themselves (see CoinGrant).
class UserResourcesManager : public Component {
public:
    /// The new coin balance after coins were added; the coin counter shows it.
    static inline Event<float> updateCoinTextEvent;

    /// The holder the coins go to; the game's one holder unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;

    /// Adds collected coins to the player's resources and announces the new balance.
    void AddCoin(float value);

    /// The manager that banks the coin event's pieces, or nullptr when none exists.
    static UserResourcesManager* Banker();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnCoinsArrived(float value);
    UserResourcesObserver& Observer() const;
};

#include "Scripts/Data/UserResourcesManager.h"

#include "Scripts/Data/UserResourcesObserver.h"

Event<float>& UserResourcesManager::CollectedCoinEvent() {
    // Raised by the reward-collecting widget as each piece of a reward reaches its target.
    static Event<float> collected;
    return collected;
}

void UserResourcesManager::OnCreate() { CollectedCoinEvent() += {this, &UserResourcesManager::AddCoin}; }

void UserResourcesManager::OnDestroy() { CollectedCoinEvent() -= {this, &UserResourcesManager::AddCoin}; }

void UserResourcesManager::AddCoin(float value) {
    Observer().ChangeCoin(value);
    updateCoinTextEvent.Invoke(Observer().UserResources().CoinQuantity());
}

UserResourcesObserver& UserResourcesManager::Observer() const {
    return userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared();
}

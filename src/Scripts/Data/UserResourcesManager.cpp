/*
 * Keeps a list of the live managers so that several can hear the coin event while one pays.
 * OnCreate lists and subscribes, OnDestroy undoes both, and OnCoinsArrived passes a piece on to
 * AddCoin only in the manager at the front of the list.
 */
#include "Scripts/Data/UserResourcesManager.h"

#include <algorithm>
#include <vector>

#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/Widgets/RewardCollectingUI.h"

namespace {
/// Every live manager in the order they were made.
std::vector<UserResourcesManager*>& Made() {
    static std::vector<UserResourcesManager*> made;
    return made;
}
}  // namespace

UserResourcesManager* UserResourcesManager::Banker() { return Made().empty() ? nullptr : Made().front(); }

void UserResourcesManager::OnCreate() {
    Made().push_back(this);
    RewardCollectingUI::addCoinEvent += {this, &UserResourcesManager::OnCoinsArrived};
}

void UserResourcesManager::OnDestroy() {
    RewardCollectingUI::addCoinEvent -= {this, &UserResourcesManager::OnCoinsArrived};
    // Erasing the first manager moves the next oldest to the front, and that one banks from then
    // on.
    std::erase(Made(), this);
}

void UserResourcesManager::OnCoinsArrived(float value) {
    if (Banker() == this) AddCoin(value);
}

void UserResourcesManager::AddCoin(float value) {
    // The change comes first, so the announced balance already includes it: 400 coins and a piece
    // of 2.5 announce 402.5.
    Observer().ChangeCoin(value);
    updateCoinTextEvent.Invoke(Observer().UserResources().CoinQuantity());
}

UserResourcesObserver& UserResourcesManager::Observer() const {
    return userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared();
}

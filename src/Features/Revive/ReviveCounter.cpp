/*
 * While enabled, keeps a shared revive count in step with level events and turns it into a price;
 * the count lives outside the component, so Price needs no instance.
 */
#include "Features/Revive/ReviveCounter.h"

#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Kit/Events/LevelEvents.h"
#include "Scripts/Data/GamePersistentVariable.h"

// With a base of 100, a step of 50 and two revives taken, this gives 200; the cast drops any
// fraction.
int ReviveCounter::Price() {
    static const GameConfig kDefaults;
    const GameConfig& config = Configs::GameConfigs ? *Configs::GameConfigs : kDefaults;
    return int(config.AddExtraTime + config.reviveCostAddAmount * GamePersistentVariable::levelReviveCount);
}

void ReviveCounter::OnEnable() {
    EventManager::OnGetMoreTime += {this, &ReviveCounter::CountRevive};
    EventManager::OnLevelLoaded += {this, &ReviveCounter::ResetCount};
}

void ReviveCounter::OnDisable() {
    EventManager::OnGetMoreTime -= {this, &ReviveCounter::CountRevive};
    EventManager::OnLevelLoaded -= {this, &ReviveCounter::ResetCount};
}

void ReviveCounter::CountRevive() { ++GamePersistentVariable::levelReviveCount; }

void ReviveCounter::ResetCount() { GamePersistentVariable::levelReviveCount = 0; }

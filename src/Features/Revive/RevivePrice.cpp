/*
 * Computes the revive price with the same formula as ReviveCounter::Price, so a change to either
 * must be made in both.
 */
#include "Features/Revive/RevivePrice.h"

#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConfig.h"
#include "Scripts/Data/GamePersistentVariable.h"

int RevivePrice::Current() {
    static const GameConfig kDefaults;
    const GameConfig& config = Configs::GameConfigs ? *Configs::GameConfigs : kDefaults;
    return int(config.AddExtraTime + config.reviveCostAddAmount * GamePersistentVariable::levelReviveCount);
}

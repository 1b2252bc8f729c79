#pragma once

#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Currency/BaseCurrencyController.h"

/// The kit store's lives; a new player starts full. The full count is read once, when the holder is made, so a
/// stored amount wins over a later change of the lives maximum.
class LivesCurrencyManager : public BaseCurrencyController {
public:
    void Initialize() override {
        _currencyType = Currency::Lives;
        LoadState(Configs::GameConfigs ? Configs::GameConfigs->InitialLives : GameConstants::DEFAULT_LIVES);
    }
};

#pragma once

#include "Kit/Currency/BaseCurrencyController.h"

/// The kit store's coins; a new player has none.
class CoinsCurrencyManager : public BaseCurrencyController {
public:
    void Initialize() override {
        _currencyType = Currency::Coins;
        LoadState(0);
    }
};

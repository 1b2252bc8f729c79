#pragma once

#include "Kit/Currency/Currency.h"
#include "Platform/Scene/Component.h"

/// The holder of one amount of the kit's currency store, saved in the scrambled preferences under the currency's
/// name at every change. The amount has no floor and no ceiling: callers check before they spend.
class BaseCurrencyController : public Component {
public:
    /// The amount held now.
    double TotalAmount = 0;

    /// Which currency this holder keeps.
    Currency CurrencyType() const { return _currencyType; }

    /// Says which currency it holds and loads its stored amount.
    virtual void Initialize() = 0;

    /// Adds `value`, then saves.
    void Add(double value);
    /// Subtracts `value`, then saves.
    void Deduct(double value);
    /// Writes the amount under the currency's name.
    void SaveState();
    /// Reads the stored amount, or `initialAmount` when none is stored.
    void LoadState(double initialAmount);

protected:
    Currency _currencyType = Currency::Coins;
};

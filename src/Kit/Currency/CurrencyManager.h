#pragma once

#include "Kit/Currency/Currency.h"

/// The kit's currency store: one amount per currency, kept as a double and saved at once, through the scrambled
/// preferences, under the currency's name ("Coins", "Lives"). Its holders are made on first use and live for the
/// run. This store is apart from the player's resources record, whose coins the currency bar shows and every
/// block-game grant and spend uses: amounts never move between the two. Main thread only.
class CurrencyManager {
public:
    /// Makes the currency's holder when there is none yet.
    static void InjectCurrency(Currency currency);
    /// The amount held.
    static double GetCurrency(Currency currency);
    /// Adds and saves; with `update`, then tells the bars and counters through OnUpdateCurrency.
    static void AddCurrency(Currency currency, double amountToAdd, bool update);
    /// Subtracts and saves, without checking the balance; with `update`, then tells OnUpdateCurrency.
    static void DeductCurrency(Currency currency, double amountToDeduct, bool update);
    /// Whether at least `minAmount` is held.
    static bool HasSufficientCurrency(Currency currency, double minAmount);
};

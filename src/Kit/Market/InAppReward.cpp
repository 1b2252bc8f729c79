/*
 * Turns bought offers into kit coins: packs and special offers go through GrantKitCoins, while the
 * bank credits CurrencyManager directly, without the one-coin minimum.
 */
#include "Kit/Market/InAppReward.h"

#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Events/CurrencyEvents.h"

namespace Casual::Market {

void GrantKitCoins(double coins) {
    if (coins < 1) return;
    // True means a counter has taken the credit over; adding here as well would pay twice.
    if (!EventManager::DoFireAnimateCashEvent(AnimateCashModel(coins, 0)))
        CurrencyManager::AddCurrency(Currency::Coins, coins, false);
}

void MarketCoinsController::GiveReward(const MarketItemData& data) { GrantKitCoins(data.Coins); }

void SpecialOfferCoinsController::GiveReward(const SpecialOfferItemData& data) { GrantKitCoins(data.Coins); }

void BankCoinsController::GiveReward(const BankItemData& data) {
    CurrencyManager::AddCurrency(Currency::Coins, data.Coins(), false);
}

}  // namespace Casual::Market

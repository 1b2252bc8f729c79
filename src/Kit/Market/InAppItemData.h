#pragma once

#include <string>
#include <vector>

#include "Kit/Market/InAppProduct.h"
#include "Platform/Core/Fields.h"

namespace Casual::Market {

/// What every shop offer has: the product it sells.
struct InAppItemData {
    InAppProduct Product;

    NAMED_FIELDS(InAppItemData, Product)
};

/// One line of a bundle: how many of something it holds.
struct MarketBundleData {
    int Count = 0;

    NAMED_FIELDS(MarketBundleData, Count)
};

/// A market offer: coins, and for a bundle the lines of what else comes with them.
struct MarketItemData : InAppItemData {
    int Coins = 0;
    std::string prefKey;  // kept with the offer; nothing reads it
    std::vector<MarketBundleData> BundleData;

    NAMED_FIELDS(MarketItemData, Product, Coins, prefKey, BundleData)
};

/// The piggy bank's offer: the coins it pays out.
struct BankItemData : InAppItemData {
    double _coins = 0;

    double Coins() const { return _coins; }

    NAMED_FIELDS(BankItemData, Product, _coins)
};

}  // namespace Casual::Market

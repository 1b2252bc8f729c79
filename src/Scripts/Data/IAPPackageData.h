#pragma once

#include <string>

#include "Platform/Core/Fields.h"

/// A package of the older shop: coins, three booster counts (for booster indexes 0, 1 and 2) and perhaps the advert
/// removal, for a price in dollars.
class IAPPackageData {
public:
    const std::string& ProductId() const { return productId; }
    int CoinQuantity() const { return coinQuantity; }
    int AddHoleBoosterQuantity() const { return addHoleBoosterQuantity; }
    int BreakObjectBoosterQuantity() const { return breakObjectBoosterQuantity; }
    int ClearHolesBoosterQuantity() const { return clearHolesBoosterQuantity; }
    bool IsRemoveAd() const { return isRemoveAd; }
    float Price() const { return price; }
    /// The price as the shop rows show it when the store cannot be asked for its own text: "0.99$".
    std::string OfflinePriceText() const;

    // Stored fields; their names are the asset's keys.
    std::string productId;
    int coinQuantity = 0;
    int addHoleBoosterQuantity = 0;
    int breakObjectBoosterQuantity = 0;
    int clearHolesBoosterQuantity = 0;
    bool isRemoveAd = false;
    float price = 0;

    NAMED_FIELDS(IAPPackageData, productId, coinQuantity, addHoleBoosterQuantity, breakObjectBoosterQuantity,
                 clearHolesBoosterQuantity, isRemoveAd, price)
};

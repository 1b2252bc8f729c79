#pragma once

#include "Kit/Market/InAppItemData.h"
#include "Platform/Core/Fields.h"

namespace Casual::Market {

/// A market offer that takes its turn as the special offer: on sale for `Time` seconds, then the next one comes.
struct SpecialOfferItemData : MarketItemData {
    bool RemoveAds = false;  // kept with the offer; nothing reads it
    float Time = 0;

    NAMED_FIELDS(SpecialOfferItemData, Product, Coins, prefKey, BundleData, RemoveAds, Time)
};

}  // namespace Casual::Market

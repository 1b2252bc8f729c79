#pragma once

#include "Kit/Market/InAppItemData.h"

/// A market offer of infinite lives: its `Coins` holds the hours of infinite lives it gives.
struct LivesMarketItemData : Casual::Market::MarketItemData {
    NAMED_FIELDS(LivesMarketItemData, Product, Coins, prefKey, BundleData)
};

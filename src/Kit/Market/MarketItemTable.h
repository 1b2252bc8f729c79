#pragma once

#include <set>
#include <string>
#include <vector>

#include "Kit/Market/InAppItemData.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Fields.h"

namespace Casual::Market {

/// The kit market's offers, as assets/Data/MarketItems.json lists them: the coin packs on show, the further offers
/// behind the more-offers button, the free coins, the coins for an advert, adverts removed, and the piggy bank.
struct MarketItemTable {
    std::vector<MarketItemData> coinPacks;
    std::vector<MarketItemData> extraCoinPacks;
    MarketItemData freeCoins;
    MarketItemData adCoins;
    MarketItemData removeAds;
    BankItemData bank;

    /// Every coin offer pays at least one coin, every product is sold once, and the bank's is a bank product.
    void CheckLoaded(const DataCursor& root) const {
        std::set<std::string> products;
        auto check = [&](const InAppItemData& item, const DataCursor& at) {
            if (item.Product.AndroidProductId.empty()) at.Member("Product").Fault("needs a product identifier");
            if (!products.insert(item.Product.AndroidProductId).second) at.Member("Product").Fault("sold twice");
        };
        auto packs = [&](const std::vector<MarketItemData>& list, const char* name) {
            for (size_t index = 0; index < list.size(); ++index) {
                const DataCursor at = root.Member(name).Element(index);
                if (list[index].Coins < 1) at.Member("Coins").Fault("a coin pack pays at least one coin");
                check(list[index], at);
            }
        };
        packs(coinPacks, "coinPacks");
        packs(extraCoinPacks, "extraCoinPacks");
        if (freeCoins.Coins < 1) root.Member("freeCoins").Member("Coins").Fault("must be at least 1");
        check(freeCoins, root.Member("freeCoins"));
        check(adCoins, root.Member("adCoins"));
        check(removeAds, root.Member("removeAds"));
        check(bank, root.Member("bank"));
        if (bank.Product.Category != InAppProductCategory::Bank)
            root.Member("bank").Member("Product").Fault("the piggy bank sells a bank product");
        if (bank.Coins() < 1) root.Member("bank").Member("_coins").Fault("must be at least 1");
    }

    NAMED_FIELDS(MarketItemTable, coinPacks, extraCoinPacks, freeCoins, adCoins, removeAds, bank)
};

}  // namespace Casual::Market

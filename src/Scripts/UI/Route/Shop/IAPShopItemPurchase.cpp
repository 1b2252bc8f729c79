/*
 * Turns a shop row's package into a store product, picks the title for the store's sheet and
 * leaves a callback that grants the package by its id.
 */
#include "Scripts/UI/Route/Shop/IAPShopItemPurchase.h"

#include <string>

#include "Kit/Market/InAppProduct.h"
#include "Kit/Market/StorePurchase.h"
#include "Platform/UI/Localization.h"
#include "Scripts/Data/IAPPackageData.h"
#include "Scripts/UI/Route/Shop/IAPPackageGrant.h"

namespace {
/// What the store's sheet calls the package.
std::string SheetTitle(const IAPPackageData& package) {
    // Must come first, as the titles below are built around a coin count.
    if (package.ProductId() == IAPPackageGrant::kRemoveAdsProductId) return Localization::Get("RouteShop.RemoveAds");
    const bool coinsOnly = !package.IsRemoveAd() && package.AddHoleBoosterQuantity() == 0 &&
                           package.BreakObjectBoosterQuantity() == 0 && package.ClearHolesBoosterQuantity() == 0;
    return coinsOnly ? Localization::Get("RouteShop.CoinsTitle", package.CoinQuantity())
                     : Localization::Get("RouteShop.PackageTitle", package.CoinQuantity());
}
}  // namespace

bool BuyIAPPackage(const Tracked& row, const IAPPackageData& package) {
    Casual::Market::InAppProduct product{package.ProductId(), package.ProductId(),
                                         Casual::Market::ProductType::Consumable};
    // The callback holds the id, not the package reference, which might not outlive the wait for
    // the store.
    return Casual::Market::BuyFromStore(row, product, SheetTitle(package),
                                        [id = package.ProductId()] { IAPPackageGrant::Grant(id); });
}

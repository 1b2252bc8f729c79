/*
 * Turns a product id into what the player gets: the remove-ads id just sets its flag, while other
 * ids are looked up in the shop data, their boosters and flag applied, and the result announced.
 */
#include "Scripts/UI/Route/Shop/IAPPackageGrant.h"

#include <algorithm>

#include "Scripts/Data/IAPDataContainer.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"

void IAPPackageGrant::Grant(std::string_view productId) {
    if (productId == kRemoveAdsProductId) {
        UserData::SetIsRemoveAds(true);
        return;
    }
    const auto& packages = SharedAssets::IAPData().ProductsData();
    const auto found = std::find_if(packages.begin(), packages.end(),
                                    [productId](const IAPPackageData& p) { return p.ProductId() == productId; });
    // An unknown id changes nothing and raises no event.
    if (found == packages.end()) return;
    // Position is the booster index passed below, so reordering would credit the wrong booster.
    const std::vector<int> boosters{found->AddHoleBoosterQuantity(), found->BreakObjectBoosterQuantity(),
                                    found->ClearHolesBoosterQuantity()};
    UserResourcesObserver& resources = UserResourcesObserver::Shared();
    for (int i = 0; i < int(boosters.size()); ++i) resources.ChangeBoosterQuantity(i, boosters[i]);
    if (found->IsRemoveAd()) UserData::SetIsRemoveAds(true);
    // Coins are not added here; their amount leaves only through this event.
    resourcesEarnedEvent.Invoke(found->CoinQuantity(), boosters, found->IsRemoveAd());
}

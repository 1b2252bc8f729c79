/*
 * Shows a purchase's grant as a centred row of resource groups and holds its coins until the
 * player claims them. A grant event leads to ShowResourcesEarned, which adds to the waiting coins
 * and places the groups; the ok button leads to Claim, which pays the coins and clears them. Both
 * work on the same waiting coins and advert flag, so these carry over when a second grant comes
 * before the claim.
 */
#include "Scripts/UI/Route/Popups/ResourceEarnPopup.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/UI/Route/Shop/IAPPackageGrant.h"
#include "Scripts/UI/Widgets/ResourceGroupUI.h"

void ResourceEarnPopup::MoreActionInAwake() {
    // A missing group is kept as null, so an index means the same group here as in resourceGroups.
    _resourceGroupsUI.clear();
    for (const auto& group : resourceGroups)
        _resourceGroupsUI.push_back(group ? group->Get<ResourceGroupUI>() : nullptr);
}

void ResourceEarnPopup::RegisterMoreEvent() {
    IAPPackageGrant::resourcesEarnedEvent += {this, &ResourceEarnPopup::ShowResourcesEarned};
    if (!okButton) return;
    // Clearing first leaves Claim as the only listener, however often the popup registers; two
    // would run the claim twice for one press.
    okButton->onClick.RemoveAllListeners();
    okButton->onClick.AddListener(this, &ResourceEarnPopup::Claim);
}

void ResourceEarnPopup::UnregisterMoreEvent() {
    IAPPackageGrant::resourcesEarnedEvent -= {this, &ResourceEarnPopup::ShowResourcesEarned};
}

void ResourceEarnPopup::ShowResourcesEarned(int coinQuantity, const std::vector<int>& boosterQuantities,
                                            bool isRemoveAd) {
    showResourcesEarnPopupEvent.Invoke(true);
    Show();
    // Coins not claimed yet stay the player's: a second grant adds to them, and the coins group shows the sum.
    if (coinQuantity > 0) _coinQuantity += coinQuantity;
    std::vector<int> shown;
    if (isRemoveAd) {
        shown.push_back(kRemoveAdsGroup);
        _isRemoveAds = true;
    }
    if (_coinQuantity > 0) {
        shown.push_back(kCoinsGroup);
        SetQuantity(kCoinsGroup, _coinQuantity);
    }
    // The index picks the group: quantities {0, 2, 1} skip booster 0 and show groups 3 and 4.
    for (size_t i = 0; i < boosterQuantities.size(); ++i) {
        if (boosterQuantities[i] <= 0) continue;
        shown.push_back(kFirstBoosterGroup + int(i));
        SetQuantity(kFirstBoosterGroup + int(i), boosterQuantities[i]);
    }
    // An earlier grant may have left groups active that this one does not give.
    for (const auto& group : resourceGroups)
        if (group) group->node().SetActive(false);
    const float width = container ? container->Size().x : 0;
    const int n = int(shown.size());
    for (int k = 0; k < n; ++k) {
        if (shown[k] >= int(resourceGroups.size()) || !resourceGroups[shown[k]]) continue;
        UIRect& group = *resourceGroups[shown[k]];
        group.node().SetActive(true);
        // The row is centred on 0: with a width of 800, three groups stand at -136, 0 and 136, two
        // at -68 and 68.
        group.node().SetLocalPosition({((1 - n) * 0.5f + float(k)) * kGroupSpacing * width, 0, 0});
    }
}

void ResourceEarnPopup::SetQuantity(int group, int quantity) {
    if (group < int(_resourceGroupsUI.size()) && _resourceGroupsUI[group])
        _resourceGroupsUI[group]->SetQuantity(quantity);
}

void ResourceEarnPopup::Claim() {
    Hide([] { showResourcesEarnPopupEvent.Invoke(false); });
    if (_coinQuantity > 0) {
        const int coins = _coinQuantity;
        _coinQuantity = 0;  // before paying: a claim pays once, whatever the payment sets off
        // A coin counter flies the claim in and pays it; with none in the scene the ledger pays it.
        if (collectCoinEvent.Count() > 0)
            collectCoinEvent.Invoke(coins);
        else
            CoinLedger::Grant(float(coins));
    }
    if (_isRemoveAds) {
        removeAdsEvent.Invoke();
        _isRemoveAds = false;
    }
}

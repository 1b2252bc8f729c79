#pragma once

#include <span>
#include <vector>

#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Core/Handle.h"
#include "Platform/UI/UIEvent.h"
#include "Scripts/UI/KitViews/RewardsEarnViewRefs.h"

class ResourceGroupUI;

/// Lists what a shop grant gave (adverts removed, coins, boosters) and credits it when the player claims it.
///
/// Grants shown before a claim add up: a second grant adds its coins to the first's, and the claim pays the whole
/// total once. Closing without a claim keeps the grant for the next claim.
class RewardsEarnView : public BaseUIViewController<RewardsEarnViewRefs> {
public:
    /// Groups of the row, by role.
    static constexpr int kRemoveAdsGroup = 0;
    static constexpr int kCoinsGroup = 1;
    static constexpr int kFirstBoosterGroup = 2;
    /// The shown groups stand this share of the row's width apart, centred.
    static constexpr float kGroupSpacing = 0.17f;

    /// Opens the popup and finds the groups' amount labels.
    void Show(const std::any& model) override;
    /// Adds a grant to the list and shows every resource waiting to be claimed.
    void ShowResourcesEarned(int coinQuantity, std::span<const int> boosterQuantities, bool isRemoveAd);
    /// Credits the coins and the removal of adverts waiting, then closes.
    void Claim();
    /// Closes the popup; what waits stays for the next claim.
    void CloseView();

    int PendingCoins() const { return _coinQuantity; }
    bool PendingRemoveAds() const { return _isRemoveAds; }

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void LayOutGroups();
    static void PayCoins(int coins);

    std::vector<Handle<ResourceGroupUI>> _resourceGroupsUI;
    int _coinQuantity = 0;
    bool _isRemoveAds = false;
    /// The boosters shown since the last claim, by BoosterType; the grant itself gave them.
    std::vector<int> _boosterQuantities;
    ListenerId _ok = 0, _close = 0;
};

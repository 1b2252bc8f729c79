#pragma once

#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Scripts/UI/Route/BasePopup.h"

class Button;
class ResourceGroupUI;
class UIRect;

/// Shows what a purchase of the older shop gave: the advert removal, the coins and each booster, side by side, and
/// pays the coins when the player claims them. The boosters and the advert removal are the player's already; only
/// the coins wait for the claim, and a grant that arrives before the last was claimed adds its coins to them.
class ResourceEarnPopup : public BasePopup {
public:
    static constexpr int kRemoveAdsGroup = 0;
    static constexpr int kCoinsGroup = 1;
    /// The group of booster i is kFirstBoosterGroup + i.
    static constexpr int kFirstBoosterGroup = 2;
    /// The gap between the centres of two neighbouring groups, as a share of the panel's width.
    static constexpr float kGroupSpacing = 0.17f;

    /// True as a grant is shown, before its popup opens; false once the claim's popup has closed. The shop fades
    /// out meanwhile, the booster counters read their counts again after it.
    static inline Event<bool> showResourcesEarnPopupEvent;
    /// The claim: the coin counter flies these coins in, and that pays them.
    static inline Event<int> collectCoinEvent;
    /// The claim of a grant that removed the adverts.
    static inline Event<> removeAdsEvent;

    /// Group 0 the advert removal, group 1 the coins, group 2 + i the booster whose BoosterType value is i.
    std::vector<Handle<UIRect>> resourceGroups;
    Handle<Button> okButton;

    /// Opens over whatever is open, laying out the groups of what the grant gave.
    void ShowResourcesEarned(int coinQuantity, const std::vector<int>& boosterQuantities, bool isRemoveAd);
    /// Closes, then announces it; pays the coins waiting for the claim.
    void Claim();

    int CoinQuantity() const { return _coinQuantity; }
    bool IsRemoveAds() const { return _isRemoveAds; }

protected:
    void RegisterMoreEvent() override;
    void UnregisterMoreEvent() override;
    void MoreActionInAwake() override;

private:
    void SetQuantity(int group, int quantity);

    std::vector<ResourceGroupUI*> _resourceGroupsUI;
    int _coinQuantity = 0;
    bool _isRemoveAds = false;
};

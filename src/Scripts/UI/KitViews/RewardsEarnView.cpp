#include "Scripts/UI/KitViews/RewardsEarnView.h"

#include <algorithm>

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/UI/Widgets/ResourceGroupUI.h"

void RewardsEarnView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    _resourceGroupsUI.clear();
    if (!_ViewRefs) return;
    for (const auto& group : _ViewRefs->resourceGroups)
        _resourceGroupsUI.emplace_back(group ? group->node().Get<ResourceGroupUI>() : nullptr);
}

void RewardsEarnView::RegisterEvents() {
    if (!_ViewRefs) return;
    if (_ViewRefs->btnOk) _ok = _ViewRefs->btnOk->onClick.AddListener(*this, [this] { Claim(); });
    if (_ViewRefs->btnClose) _close = _ViewRefs->btnClose->onClick.AddListener(*this, [this] { CloseView(); });
}

void RewardsEarnView::UnregisterEvents() {
    if (!_ViewRefs) return;
    if (_ViewRefs->btnOk) _ViewRefs->btnOk->onClick.RemoveListener(_ok);
    if (_ViewRefs->btnClose) _ViewRefs->btnClose->onClick.RemoveListener(_close);
}

void RewardsEarnView::ShowResourcesEarned(int coinQuantity, std::span<const int> boosterQuantities, bool isRemoveAd) {
    EventManager::DoFireShowResourcesEarnPopup(true);
    // A grant that arrives before the last was claimed adds to it instead of replacing it.
    _isRemoveAds = _isRemoveAds || isRemoveAd;
    _coinQuantity += std::max(coinQuantity, 0);
    if (_boosterQuantities.size() < boosterQuantities.size()) _boosterQuantities.resize(boosterQuantities.size());
    for (size_t i = 0; i < boosterQuantities.size(); ++i) _boosterQuantities[i] += std::max(boosterQuantities[i], 0);
    LayOutGroups();
}

void RewardsEarnView::LayOutGroups() {
    std::vector<std::pair<int, int>> shown;  // group, quantity
    if (_isRemoveAds) shown.emplace_back(kRemoveAdsGroup, 0);
    if (_coinQuantity > 0) shown.emplace_back(kCoinsGroup, _coinQuantity);
    for (size_t i = 0; i < _boosterQuantities.size(); ++i)
        if (_boosterQuantities[i] > 0) shown.emplace_back(kFirstBoosterGroup + int(i), _boosterQuantities[i]);
    if (!_ViewRefs) return;
    auto& groups = _ViewRefs->resourceGroups;
    for (auto& group : groups)
        if (group) group->node().SetActive(false);
    const float rowWidth = _ViewRefs->container ? _ViewRefs->container->Size().x : 0;
    const int n = int(shown.size());
    for (int k = 0; k < n; ++k) {
        const auto [index, quantity] = shown[k];
        if (index >= int(groups.size()) || !groups[index]) continue;
        if (index != kRemoveAdsGroup && index < int(_resourceGroupsUI.size()) && _resourceGroupsUI[index])
            _resourceGroupsUI[index]->SetQuantity(quantity);
        groups[index]->node().SetActive(true);
        const float x = ((1 - n) * 0.5f + k) * kGroupSpacing * rowWidth;
        groups[index]->SetAnchoredPosition({x, 0});
    }
}

void RewardsEarnView::Claim() {
    EventManager::DoFireShowResourcesEarnPopup(false);
    if (_coinQuantity > 0) {
        const int coins = _coinQuantity;
        _coinQuantity = 0;  // before paying: a claim pays once, whatever the payment sets off
        PayCoins(coins);
    }
    _boosterQuantities.clear();
    if (_isRemoveAds) {
        _isRemoveAds = false;
        EventManager::DoFireRemoveAds();
    }
    CloseView();
}

// A coin counter on screen flies the claim in and credits it exactly once; without one the claim would reach no
// one, so the currency bar shows it and the ledger pays it when the coins have landed (or as the app is left).
void RewardsEarnView::PayCoins(int coins) {
    if (EventManager::OnCollectCoins.Count() > 0) return EventManager::DoFireCollectCoins(coins);
    CurrencyAnimator::CoinAnimation(Vec3(0));
    CurrencyAnimator::TextAnimation(coins);
    CoinLedger::Grant(float(coins));
}

void RewardsEarnView::CloseView() { EventManager::DoFireHideViewEvent(Views::RewardsEarn); }

#pragma once

#include <string>

#include "Kit/Market/BaseMarketItemView.h"
#include "Kit/Market/InAppReward.h"

namespace Casual::Market {

/// What the market's items pay through: the market's reward controllers. The piggy bank's and the lives' slots stay
/// empty until an item of theirs is bought through them.
class MarketController : public Component {
public:
    MarketCoinsController _marketCoinsController;
    MarketBundlesController _marketBundlesController;
    BankCoinsController* _piggyBankCoinsController = nullptr;
    IInAppReward<MarketItemData>* _livesRewardController = nullptr;
};

/// A market item bought through the store: its buy button opens the store's sheet, and the confirmation grants.
class StoreMarketItemView : public BaseMarketItemView {
public:
    void PreInitialize() override;
    void Initialize() override {}
    void BuyItem() override;
    /// Pays the item; the store's confirmation calls it.
    virtual void Grant() = 0;

protected:
    /// The line the store's sheet names the item by.
    virtual std::string Title() const;
};

/// A coin pack.
class CoinsInAppItemView : public StoreMarketItemView {
public:
    IInAppReward<MarketItemData>* Reward = nullptr;
    void Grant() override;
};

/// A bundle: its coins through the coin controller and its lines through the bundle controller. The lines' texts
/// are set by its template.
class BundleInAppItemView : public StoreMarketItemView {
public:
    Handle<Text> MagnetText, ExtraTimeText, FreezeTimeText, HintText;
    IInAppReward<MarketItemData>* CoinsReward = nullptr;
    IInAppReward<MarketItemData>* BundleReward = nullptr;
    void Grant() override;
};

/// Adverts removed for good.
class RemoveAdsInAppItemView : public StoreMarketItemView {
public:
    /// Writes "NO ADS" in place of coins.
    void UpdateData() override;
    /// Sets the remove-ads flag, hides the banner and takes the item away.
    void Grant() override;

protected:
    void OnEnable() override;
    std::string Title() const override;
};

/// The piggy bank's offer; its view decides when it may be bought.
class BankInAppItemView : public BaseInAppItemView {
public:
    BankItemData ProductData;
    Handle<Text> CoinsText;
    BankCoinsController Reward;

    void OnItemShown() override { PreInitialize(); }
    void PreInitialize() override;
    void Initialize() override {}
    virtual void UpdateData() {}
    void BuyItem() override;
};

}  // namespace Casual::Market

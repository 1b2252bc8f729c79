#pragma once

#include <any>
#include <vector>

#include "Kit/CashCounter/AnimateCashModel.h"
#include "Kit/Currency/Currency.h"
#include "Kit/Market/MarketItemViews.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Kit/UIView/BaseUIViewRefs.h"
#include "Platform/Tween/TweenHandle.h"

class Image;
class ScrollRect;
class UIRect;

namespace Casual::Market {

class SpecialBundleInAppItemView;

class MarketViewRefs : public BaseUIViewRefs {
public:
    /// The remove-ads offer's data, as its own item shows it.
    MarketItemData RemoveAdsItemData;
    std::vector<Handle<BaseMarketItemView>> Items;
    std::vector<Handle<SpecialBundleInAppItemView>> SpecialItems;
    /// The further offers, shown by the more-offers button.
    std::vector<Handle<BaseMarketItemView>> ExtraItems;
    std::vector<Handle<UIRect>> LayoutRects;
    Handle<Text> Cash;
    Handle<ScrollRect> Scroller;
    Handle<Button> MoreOfferButton, CloseButton;
};

/// The kit coin market: coin packs, the special offer, free coins, and more offers below a button, with the kit
/// coins counting up as a purchase lands. The counter only counts: the store is credited by whoever takes the
/// credit over, once.
class MarketView : public BaseUIViewController<MarketViewRefs> {
public:
    void Show(const std::any& model) override;
    void Hide() override { BaseUIViewController::Hide(); }

    void OnCurrencyUpdateEvent(Currency currency);
    void UpdateCurrency(double value);
    /// Counts the counter up by the grant; answers whether a crediting counter took the credit over, which this
    /// one never does.
    bool OnAnimateCash(AnimateCashModel model);
    void AnimateCash(double newCash, double lastCash, double delta, float offset);
    void OnMoreOfferButtonClicked();
    void ShowMoreOffer();
    void HideMoreOffer() {}
    void OnCloseButtonClicked();

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void RebuildLayouts();
    TweenHandle _animation;
};

class BankViewRefs : public BaseUIViewRefs {
public:
    Handle<BankInAppItemView> InAppItem;
    Handle<UIRect> MinLimitCashRectTransform, MinLimitBarRectTransform, CoinsFilledAmountRectTransform;
    Handle<Text> MinLimitCashText, MaxLimitCashText, DescriptionText;
    Handle<Image> CoinsFilledAmountImage;
    float FillerTagStartPosX = -378;
    Handle<Button> CloseButton;
};

/// The piggy bank: it can be cracked open once the kit coins reach the configured minimum.
class BankView : public BaseUIViewController<BankViewRefs> {
public:
    static constexpr float _fillerTagBoundaryDistance = 638;

    void Show(const std::any& model) override;
    void Hide() override { BaseUIViewController::Hide(); }
    void UpdateCashLimits();
    void OnCloseButtonClicked();

protected:
    void Initialize() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override;
    void InitializeButtons() override {}

private:
    void OnPiggyBankPurchased();
};

}  // namespace Casual::Market

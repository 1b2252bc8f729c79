/*
 * Runs the market items that are paid for through the store. A buy tap hands BuyFromStore the
 * product, a title and a callback; nothing is granted until the store reports a purchase and that
 * callback runs Grant, or for the bank its own Reward. The item passes itself as owner, because
 * the callback holds a bare pointer to it.
 */
#include "Kit/Market/MarketItemViews.h"

#include <fmt/format.h>

#include "Kit/Ads/AdsState.h"
#include "Kit/Market/StorePurchase.h"
#include "Monetization/Ads/AdsManager.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/KitViews/KitText.h"

namespace Casual::Market {

void StoreMarketItemView::PreInitialize() { KitText::SetKey(PriceText.Get(), "Market.Buy"); }

std::string StoreMarketItemView::Title() const { return Localization::Get("Market.CoinsTitle", ProductData.Coins); }

void StoreMarketItemView::BuyItem() {
    PlayButtonImpact();
    BuyFromStore(*this, ProductData.Product, Title(), [this] { Grant(); });
}

void CoinsInAppItemView::Grant() {
    if (Reward) Reward->GiveReward(ProductData);
}

void BundleInAppItemView::Grant() {
    if (CoinsReward) CoinsReward->GiveReward(ProductData);
    if (BundleReward) BundleReward->GiveReward(ProductData);
}

void RemoveAdsInAppItemView::UpdateData() {
    BaseMarketItemView::UpdateData();
    // Comes after the base update, so this text is the one that stays.
    KitText::SetKey(CoinsText.Get(), "Market.NoAds");
}

void RemoveAdsInAppItemView::OnEnable() {
    BaseMarketItemView::OnEnable();
    OnItemShown();
}

std::string RemoveAdsInAppItemView::Title() const { return Localization::Get("Market.NoAdsTitle"); }

void RemoveAdsInAppItemView::Grant() {
    // The flag goes first and does not depend on the banner: with no AdsManager it is still set.
    AdsState::SetRemoveAds(true);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    node().SetActive(false);
}

void BankInAppItemView::PreInitialize() {
    KitText::SetKey(PriceText.Get(), "Market.Buy");
    if (CoinsText) CoinsText->SetText(fmt::format("x {}", ProductData.Coins()));
}

void BankInAppItemView::BuyItem() {
    PlayButtonImpact();
    BuyFromStore(*this, ProductData.Product, Localization::Get("Bank.Title"),
                 [this] { Reward.GiveReward(ProductData); });
}

}  // namespace Casual::Market

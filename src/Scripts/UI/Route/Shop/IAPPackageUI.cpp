/*
 * Fills a shop card from its package data when the card is created and passes a press of the
 * button on to the store purchase. The labels are for display only, as the purchase reads the
 * stored package again and never looks at them.
 */
#include "Scripts/UI/Route/Shop/IAPPackageUI.h"

#include <fmt/format.h>

#include "Kit/Events/CurrencyEvents.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/Route/Shop/IAPShopItemPurchase.h"

namespace {
void Show(const Handle<Text>& text, int amount) {
    if (text) text->SetText(fmt::format("{}", amount));
}
}  // namespace

void IAPPackageUI::OnCreate() {
    EventManager::OnRemoveAds += {this, &IAPPackageUI::OnAdsRemoved};
    if (buyButton) buyButton->onClick.AddListener(this, &IAPPackageUI::Buy);
    Setup(_packageData);
}

void IAPPackageUI::OnDestroy() { EventManager::OnRemoveAds -= {this, &IAPPackageUI::OnAdsRemoved}; }

void IAPPackageUI::Setup(const IAPPackageData& data) {
    // Checked before any label is written, so a card switched off here keeps its old texts.
    if (isContainRemoveAd && UserData::IsRemoveAds()) {
        node().SetActive(false);
        return;
    }
    Show(coinQuantityText, data.CoinQuantity());
    Show(addHoleQuantityText, data.AddHoleBoosterQuantity());
    Show(breakObjectQuantityText, data.BreakObjectBoosterQuantity());
    Show(clearHolesQuantityText, data.ClearHolesBoosterQuantity());
    if (priceText) priceText->SetText(data.OfflinePriceText());
}

void IAPPackageUI::Buy() { BuyIAPPackage(*this, _packageData); }

/*
 * Fills a coin row from its package on creation and passes that package on when the button is
 * pressed.
 */
#include "Scripts/UI/Route/Shop/IAPCoinItemUI.h"

#include <fmt/format.h>

#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Route/Shop/IAPShopItemPurchase.h"

void IAPCoinItemUI::OnCreate() {
    if (buyButton) buyButton->onClick.AddListener(this, &IAPCoinItemUI::Buy);
    Setup(_packageData);
}

// Only the texts change: `data` is not stored, so Buy still uses `_packageData`.
void IAPCoinItemUI::Setup(const IAPPackageData& data) {
    if (coinQuantityText) coinQuantityText->SetText(fmt::format("{}", data.CoinQuantity()));
    if (priceText) priceText->SetText(data.OfflinePriceText());
}

void IAPCoinItemUI::Buy() { BuyIAPPackage(*this, _packageData); }

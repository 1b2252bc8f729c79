#pragma once

#include "Kit/Market/BaseInAppItemView.h"
#include "Kit/Market/InAppItemData.h"

namespace Casual::Market {

/// A market offer with coins: shown, it prepares itself and then writes its coins.
class BaseMarketItemView : public BaseInAppItemView {
public:
    void OnItemShown() override {
        PreInitialize();
        UpdateData();
    }
    /// Writes "x {coins}" where the item has a coins text.
    virtual void UpdateData();

    MarketItemData ProductData;
    /// Optional.
    Handle<Text> CoinsText;
};

}  // namespace Casual::Market

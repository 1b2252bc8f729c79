/*
 * Writes the offer's coin count into its label, so 500 coins read "x 500".
 */
#include "Kit/Market/BaseMarketItemView.h"

#include <fmt/format.h>

#include "Platform/UI/Text.h"

namespace Casual::Market {

void BaseMarketItemView::UpdateData() {
    if (CoinsText) CoinsText->SetText(fmt::format("x {}", ProductData.Coins));
}

}  // namespace Casual::Market

/*
 * Writes the offer's `Coins` into the keyed hours text, and leaves it alone without an offer or
 * text.
 */
#include "Features/Lives/LivesInappItemView.h"

#include <fmt/format.h>

#include "Kit/Market/InAppItemData.h"
#include "Scripts/UI/KitViews/KitText.h"

using namespace Casual::Market;

void LivesInappItemView::UpdateData() {
    if (!CoinsText || !ProductData) return;
    KitText::SetKey(CoinsText.Get(), "Lives.Hours", {fmt::format("{}", ProductData->Coins)});
}

/*
 * Keeps the id of the click listener added on enable and removes that listener on disable, so
 * enabling again does not make one press buy twice.
 */
#include "Kit/Market/BaseInAppItemView.h"

#include "Kit/Haptics/HapticImpact.h"
#include "Platform/UI/Button.h"

namespace Casual::Market {

void BaseInAppItemView::PlayButtonImpact() { HapticImpact::LowHapticImpact(); }

void BaseInAppItemView::OnEnable() {
    if (BuyButton) _buy = BuyButton->onClick.AddListener(*this, [this] { BuyItem(); });
}

void BaseInAppItemView::OnDisable() {
    if (BuyButton) BuyButton->onClick.RemoveListener(_buy);
    _buy = 0;
}

}  // namespace Casual::Market

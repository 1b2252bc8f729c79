/*
 * Remembers the last star picked through the star items' static event and acts on it when the
 * button is pressed.
 */
#include "Scripts/UI/Route/Popups/RatePopup.h"

#include "Platform/Services/Device.h"
#include "Platform/UI/Button.h"
#include "Scripts/UI/Widgets/RateStarItemUI.h"

void RatePopup::RegisterMoreEvent() {
    RateStarItemUI::selectRateStarEvent += {this, &RatePopup::SelectRateStar};
    if (rateButton) rateButton->onClick.AddListener(this, &RatePopup::Rate);
}

void RatePopup::UnregisterMoreEvent() { RateStarItemUI::selectRateStarEvent -= {this, &RatePopup::SelectRateStar}; }

// The index counts from 0: the fifth star gives 4 + 1 = 5, which equals kStoreStars.
void RatePopup::SelectRateStar(int index) { _numStar = index + 1; }

void RatePopup::Rate() {
    if (_numStar == kStoreStars)
        Device::OpenUrl(storePageUrl);
    else
        Hide();
}

/*
 * Wires the OK button, when there is one, to close the popup.
 */
#include "Scripts/UI/Route/Popups/NoAdsLoadedPopup.h"

#include "Platform/UI/Button.h"

void NoAdsLoadedPopup::RegisterMoreEvent() {
    if (okButton) okButton->onClick.AddListener(*this, [this] { Hide(); });
}

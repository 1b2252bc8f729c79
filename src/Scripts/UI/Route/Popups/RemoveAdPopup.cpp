/*
 * Listens to the earnings popup's static event for as long as it is registered, and hides when
 * told that earnings are shown.
 */
#include "Scripts/UI/Route/Popups/RemoveAdPopup.h"

#include "Scripts/UI/Route/Popups/ResourceEarnPopup.h"

void RemoveAdPopup::RegisterMoreEvent() {
    ResourceEarnPopup::showResourcesEarnPopupEvent += {this, &RemoveAdPopup::OnResourceEarnPopupShow};
}

void RemoveAdPopup::UnregisterMoreEvent() {
    ResourceEarnPopup::showResourcesEarnPopupEvent -= {this, &RemoveAdPopup::OnResourceEarnPopupShow};
}

void RemoveAdPopup::OnResourceEarnPopupShow(bool isShow) {
    // A false, sent when earnings aren't shown, leaves the offer as it is.
    if (isShow) Hide();
}

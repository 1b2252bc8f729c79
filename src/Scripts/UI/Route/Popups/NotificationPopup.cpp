/*
 * Serves as one notice for several features: each raises its own static event with a title key and
 * a message key, and all of them lead to ShowNotification. A new source needs a line in both the
 * register and the unregister method.
 */
#include "Scripts/UI/Route/Popups/NotificationPopup.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/LocalizedText.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/UI/Route/Popups/RemoveAdPopup.h"
#include "Scripts/UI/Route/Shop/IAPCoinItemUI.h"
#include "Scripts/UI/Route/Shop/IAPPackageUI.h"

void NotificationPopup::RegisterMoreEvent() {
    BoosterUI::showNotificationEvent += {this, &NotificationPopup::ShowNotification};
    IAPPackageUI::showNotificationEvent += {this, &NotificationPopup::ShowNotification};
    IAPCoinItemUI::showNotificationEvent += {this, &NotificationPopup::ShowNotification};
    RemoveAdPopup::showNotificationEvent += {this, &NotificationPopup::ShowNotification};
    if (okButton) okButton->onClick.AddListener(*this, [this] { Hide(); });
}

void NotificationPopup::UnregisterMoreEvent() {
    // Must mirror the list above; an event left out would still hold a handler on a popup that has
    // unregistered.
    BoosterUI::showNotificationEvent -= {this, &NotificationPopup::ShowNotification};
    IAPPackageUI::showNotificationEvent -= {this, &NotificationPopup::ShowNotification};
    IAPCoinItemUI::showNotificationEvent -= {this, &NotificationPopup::ShowNotification};
    RemoveAdPopup::showNotificationEvent -= {this, &NotificationPopup::ShowNotification};
}

void NotificationPopup::ShowNotification(const std::string& titleTranslation,
                                         const std::string& descriptionTranslation) {
    // The keys are set before Show, so the popup opens with the new texts. An unset label is
    // skipped and the notice still opens.
    if (localizedTitle) localizedTitle->SetKey(titleTranslation);
    if (localizedDescription) localizedDescription->SetKey(descriptionTranslation);
    Show();
}

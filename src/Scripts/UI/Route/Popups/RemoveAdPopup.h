#pragma once

#include <string>

#include "Kit/ObserverSystem/Event.h"
#include "Scripts/UI/Route/BasePopup.h"

/// The older offer to remove the adverts. Its offer is a package of the shop; the popup closes by itself when a
/// purchase's earnings are shown, which is how a bought removal takes the offer away.
class RemoveAdPopup : public BasePopup {
public:
    /// A notice to show; nothing raises it.
    static inline Event<std::string, std::string> showNotificationEvent;

    /// Closes the offer when earnings are shown (true).
    void OnResourceEarnPopupShow(bool isShow);

protected:
    void RegisterMoreEvent() override;
    void UnregisterMoreEvent() override;
};

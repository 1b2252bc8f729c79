#pragma once

#include <string>

#include "Platform/Core/Handle.h"
#include "Scripts/UI/Route/BasePopup.h"

class Button;
class LocalizedText;

/// The older notice: a translated title and message and an OK button. It opens on its route with the notice it was
/// made with, or with any notice a feature asks it to show.
class NotificationPopup : public BasePopup {
public:
    Handle<LocalizedText> localizedTitle;
    Handle<LocalizedText> localizedDescription;
    Handle<Button> okButton;

    /// Shows the texts of these translation names and opens.
    void ShowNotification(const std::string& titleTranslation, const std::string& descriptionTranslation);

protected:
    void RegisterMoreEvent() override;
    void UnregisterMoreEvent() override;
};

#pragma once

#include <string>

#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/UI/UIEvent.h"
#include "Scripts/UI/KitViews/NotificationViewRefs.h"

/// A notice with a title and a message. A caller shows the view first and then raises the hub's
/// OnShowNotification with the two texts; a notice raised while the view is closed changes nothing.
class NotificationView : public BaseUIViewController<NotificationViewRefs> {
public:
    /// Writes the title and the message: each is a translation key, or else shown as it stands.
    void ShowNotification(std::string title, std::string msg);
    /// Closes the notice.
    void CloseView();

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    ListenerId _close = 0;
};

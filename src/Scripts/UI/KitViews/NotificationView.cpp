/*
 * Writes a raised notice's title and message into the popup, listening to the event hub only
 * between RegisterEvents and UnregisterEvents.
 */
#include "Scripts/UI/KitViews/NotificationView.h"

#include "Kit/Events/ViewEvents.h"
#include "Platform/UI/Button.h"
#include "Scripts/UI/KitViews/KitText.h"

void NotificationView::RegisterEvents() {
    if (_ViewRefs && _ViewRefs->btnClose)
        _close = _ViewRefs->btnClose->onClick.AddListener(*this, [this] { CloseView(); });
    EventManager::OnShowNotification += {this, &NotificationView::ShowNotification};
}

void NotificationView::UnregisterEvents() {
    if (_ViewRefs && _ViewRefs->btnClose) _ViewRefs->btnClose->onClick.RemoveListener(_close);
    // Must name the same object and method as the += above, or the subscription would outlive the
    // showing.
    EventManager::OnShowNotification -= {this, &NotificationView::ShowNotification};
}

void NotificationView::ShowNotification(std::string title, std::string msg) {
    if (!_ViewRefs) return;
    // SetKeyOrText skips a null text, so a missing title does not hold back the message.
    KitText::SetKeyOrText(_ViewRefs->localizedTitle.Get(), title);
    KitText::SetKeyOrText(_ViewRefs->localizedDescription.Get(), msg);
}

void NotificationView::CloseView() { EventManager::DoFireHideViewEvent(Views::Notification); }

#include "Scripts/UI/Route/RoutePopupLayout.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/Route/BasePopup.h"

Theme::PopupLayout LayOutRoutePopup(BasePopup& popup, std::string_view titleKey, bool withClose) {
    Theme::PopupLayout layout = Theme::Popup(popup.node(), titleKey);
    if (Image* dim = layout.dim->Get<Image>()) dim->color.a = 0;
    popup.container = layout.panel->Get<UIRect>();
    // The panel's own clear face: a press outside closes the popup only when the panel is not under the finger, and
    // the panel is otherwise made of decorations that let pointers through.
    auto& face = layout.panel->Add<Image>();
    face.color = Vec4(0);
    face.raycastTarget = true;
    if (withClose) popup.closeButton = layout.CloseButton("closeButton");
    return layout;
}

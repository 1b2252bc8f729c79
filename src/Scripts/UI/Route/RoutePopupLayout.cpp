#include "Scripts/UI/Route/RoutePopupLayout.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/Route/BasePopup.h"

Theme::PopupLayout LayOutRoutePopup(BasePopup& popup, std::string_view titleKey, bool withClose) {
    Theme::PopupLayout layout = Theme::Popup(popup.node(), titleKey);
    if (Image* dim = layout.dim->Get<Image>()) dim->color.a = 0;
    // The panel is drawn by its children alone, none of which takes touches: an invisible face of its own is what
    // a press on the panel finds, so that only a press beside the panel closes the popup.
    auto& face = layout.panel->Add<Image>();
    face.color = Vec4(0);
    face.raycastTarget = true;
    popup.container = layout.panel->Get<UIRect>();
    if (withClose) popup.closeButton = layout.CloseButton("closeButton");
    return layout;
}

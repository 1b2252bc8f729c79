#include "Scripts/UI/Route/RoutePopupLayout.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/Route/BasePopup.h"

Theme::PopupLayout LayOutRoutePopup(BasePopup& popup, std::string_view titleKey, bool withClose) {
    Theme::PopupLayout layout = Theme::Popup(popup.node(), titleKey);
    if (Image* dim = layout.dim->Get<Image>()) dim->color.a = 0;
    // A press counts as inside when the panel's own graphic lies under it; the panel's look is all in its children,
    // so it is given a clear graphic of its own over its whole rectangle.
    if (!layout.panel->Get<Image>()) layout.panel->Add<Image>().color = Vec4(0);
    popup.container = layout.panel->Get<UIRect>();
    if (withClose) popup.closeButton = layout.CloseButton("closeButton");
    return layout;
}

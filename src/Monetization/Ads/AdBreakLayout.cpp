/*
 * Builds the popup from top to bottom and registers that builder by name. The refs are added and
 * filled before the view that reads them.
 */
#include "Monetization/Ads/AdBreakLayout.h"

#include "Monetization/Ads/AdBreakView.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Text.h"
#include "Theme/Popup.h"

AdBreakView& BuildAdBreakLayout(Node& root) {
    root.SetName("AdBreak");
    auto popup = Theme::Popup(root, "AdBreak.Title");
    popup.body.Icon("coin", Size::Hero);
    auto& refs = root.Add<AdBreakViewRefs>();
    // Left without text here; AdBreakView writes the amount when it is enabled.
    refs.txtAmount = popup.body.Text(TextStyle::Reward, {}, "txtAmount");
    popup.body.Text(TextStyle::Body, "AdBreak.Message");
    auto& view = root.Add<AdBreakView>();
    return view;
}

void RegisterAdBreakView() {
    Catalogue::Register("AdBreak", [](Node& root) { BuildAdBreakLayout(root); });
}

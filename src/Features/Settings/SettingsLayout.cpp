/*
 * Builds the settings popup's nodes and registers that builder under the same name its root node
 * gets.
 */
#include "Features/Settings/SettingsLayout.h"

#include "Features/Settings/SettingsView.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/Widgets/WendrelToggle.h"
#include "Scripts/UI/Widgets/WidgetParts.h"
#include "Theme/Box.h"
#include "Theme/Popup.h"

namespace {
constexpr const char* kOwner = "Settings";
}  // namespace

SettingsView& BuildSettingsLayout(Node& root) {
    root.SetName(kOwner);
    auto popup = Theme::Popup(root, "Settings.Title");
    // The refs are added and filled before the view is, because the view looks them up on its own
    // node in OnCreate.
    auto& refs = root.Add<SettingsViewRefs>();
    refs.closeBtn = popup.CloseButton("closeBtn");
    BuildSettingsBody(popup.body, refs);
    return root.Add<SettingsView>();
}

void RegisterSettingsView() {
    Catalogue::Register(kOwner, [](Node& root) { BuildSettingsLayout(root); });
}

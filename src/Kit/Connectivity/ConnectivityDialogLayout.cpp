#include "Kit/Connectivity/ConnectivityDialogLayout.h"

#include "Kit/Connectivity/ConnectivityDialogView.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Text.h"
#include "Theme/Popup.h"
#include "Theme/PopupTransition.h"

namespace {
/// Over every view and popup, so that nothing can be played around it.
constexpr int kSortOrder = 500;
constexpr const char* kOwner = "ConnectivityDialogView";
}  // namespace

ConnectivityDialogView& BuildConnectivityDialogLayout(Node& root) {
    auto& canvas = root.Add<Canvas>();
    canvas.sortOrder = kSortOrder;
    root.Add<CanvasScaler>();
    if (!root.Get<UIRect>()) root.Add<UIRect>();

    Node& dialog = UIRect::Create(root, kOwner).node();
    auto popup = Theme::Popup(dialog, "NoInternet.Title");
    popup.body.Icon("no-wifi", Size::Hero);
    popup.body.Text(TextStyle::Body, "NoInternet.Message", "m_Message");
    Text* connecting = popup.body.Text(TextStyle::Caption, "NoInternet.Connecting", "m_ConnectingText");
    Button* ok = popup.body.Button("NoInternet.Ok", ButtonStyle::Primary, "m_OkButton");
    // The overlay is switched on rather than shown as a view, so its popup plays its entrance by itself.
    dialog.Get<Theme::PopupTransition>()->playOnEnable = true;

    auto& refs = root.Add<ConnectivityDialogViewRefs>();
    refs.m_UIObject = dialog;
    refs.m_Dialogue = *popup.panel;
    refs.m_OkButton = ok;
    refs.m_ConnectingText = connecting;
    connecting->node().SetActive(false);
    dialog.SetActive(false);

    auto& view = root.Add<ConnectivityDialogView>();
    view.m_Refs = refs;
    return view;
}

ConnectivityDialogView& CreateConnectivityDialog() {
    // Built as a template, so that the view wakes and subscribes only once its refs are filled in.
    Node& root = SceneManager::Instantiate([](Node& node) { BuildConnectivityDialogLayout(node); }, nullptr,
                                           "ConnectivityDialog");
    SceneManager::Survive(root);
    return *root.Get<ConnectivityDialogView>();
}

/*
 * Builds the consent form and registers it with ConsentService as the screen to show when an
 * answer is wanted. Each request creates a new root node, builds the form in it and wires both
 * buttons to one shared callback, which is called at most once. BuildConsentFormLayout uses the
 * same builder but attaches no listeners.
 */
#include "Monetization/Consent/ConsentFormScreen.h"

#include <memory>
#include <string>

#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/ConsentService.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Popup.h"
#include "Theme/PopupTransition.h"

namespace {

/// A system dialog: over every screen of the game.
constexpr int kSortOrder = 600;
// Names the dialog node, and so forms the first part of the buttons' paths.
constexpr const char* kOwner = "PrivacyConsent";

struct FormButtons {
    Button* accept = nullptr;
    Button* refuse = nullptr;
};

// The root may come with a UIRect already, as a caller of BuildConsentFormLayout can pass any
// node, so one is added only when absent.
FormButtons BuildForm(Node& root) {
    if (!root.Get<UIRect>()) root.Add<UIRect>();
    root.Add<Canvas>().sortOrder = kSortOrder;
    root.Add<CanvasScaler>();
    Node& dialog = UIRect::Create(root, kOwner).node();
    auto popup = Theme::Popup(dialog, "ConsentForm.Title");
    popup.body.Icon("lock", Size::Hero);
    popup.body.Text(TextStyle::Body, "ConsentForm.Message");
    popup.body.Text(TextStyle::Caption, "ConsentForm.Note");
    FormButtons buttons;
    buttons.accept = popup.body.Button("ConsentForm.Accept", ButtonStyle::Primary, "btnAccept");
    buttons.refuse = popup.body.Button("ConsentForm.Refuse", ButtonStyle::Neutral, "btnRefuse");
    // Relies on Theme::Popup having put a PopupTransition on the dialog; the result is not
    // checked.
    dialog.Get<Theme::PopupTransition>()->playOnEnable = true;
    return buttons;
}

}  // namespace

void BuildConsentFormLayout(Node& root) { BuildForm(root); }

void InstallConsentFormScreen() {
    ConsentService::SetFormScreen([](std::function<void(std::string)> answered) {
        // Shared because the click listeners hold copies of the closure: emptying the callback
        // through one button must be seen by the other.
        auto shared = std::make_shared<std::function<void(std::string)>>(std::move(answered));
        Node& root = SceneManager::Instantiate(
            [shared](Node& node) {
                const FormButtons buttons = BuildForm(node);
                auto close = [shared, &node](std::string_view purposes) {
                    if (!*shared) return;
                    // The callback is taken out before the node is destroyed, so a second click
                    // finds it empty and returns, and the call below no longer depends on the
                    // form.
                    auto answer = std::exchange(*shared, {});
                    Destroy(node);
                    answer(std::string(purposes));
                };
                buttons.accept->onClick.AddListener(node, [close] { close(ConsentService::kAcceptAll); });
                buttons.refuse->onClick.AddListener(node, [close] { close(ConsentService::kRefuseAll); });
            },
            nullptr, "ConsentForm");
        SceneManager::Survive(root);
    });
}

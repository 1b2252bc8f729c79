/*
 * Builds the consent popup in code and wires it to the PrivacyConsent component that runs it:
 * canvas first, then the panel with its two buttons, and the component last, because it is handed
 * the finished panel and buttons.
 */
#include "Monetization/Consent/PrivacyConsentLayout.h"

#include "Monetization/Consent/PrivacyConsent.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Popup.h"
#include "Theme/PopupTransition.h"

namespace {
/// Over the loading screen, below the no-internet dialog.
constexpr int kSortOrder = 400;
constexpr const char* kOwner = "PrivacyConsent";
}  // namespace

PrivacyConsent& BuildPrivacyConsentLayout(Node& root, std::string privacyLink) {
    // A root that already has a rectangle keeps it.
    if (!root.Get<UIRect>()) root.Add<UIRect>();
    root.Add<Canvas>().sortOrder = kSortOrder;
    root.Add<CanvasScaler>();

    Node& panel = UIRect::Create(root, kOwner).node();
    auto popup = Theme::Popup(panel, "AgeConsent.Title");
    popup.body.Icon("star", Size::Hero);
    popup.body.Text(TextStyle::Body, "AgeConsent.Message");
    Button* cont = popup.body.Button("AgeConsent.Continue", ButtonStyle::Primary, "btnContinue");
    Button* privacy = popup.body.Button("AgeConsent.Privacy", ButtonStyle::Neutral, "btnPrivacy");
    // Switched on rather than shown as a view, so it plays its entrance by itself.
    panel.Get<Theme::PopupTransition>()->playOnEnable = true;
    // Hidden only after the transition has been set, so the entrance is left for the moment the
    // panel is next switched on.
    panel.SetActive(false);

    auto& consent = root.Add<PrivacyConsent>();
    consent.objConsent = panel;
    consent.btnContinue = cont;
    consent.btnPrivacy = privacy;
    consent.privacyLink = std::move(privacyLink);
    return consent;
}

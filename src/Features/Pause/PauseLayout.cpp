/*
 * Builds the pause popup in code and hands its parts to PauseView through PauseViewRefs. The
 * settings panel and the give-up panel are both children of the popup's body, and only the
 * settings panel starts active. The refs component is added before the panels, which write their
 * nodes and buttons into it; PauseView is added last, when the refs are complete.
 * RegisterPauseView puts the builder in the catalogue under the name "Pause".
 */
#include "Features/Pause/PauseLayout.h"

#include "Features/Pause/PauseView.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/Widgets/WendrelToggle.h"
#include "Scripts/UI/Widgets/WidgetParts.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Popup.h"

namespace {
using namespace Theme::Metrics;
// Both button sizes here take kMinTouch as their height and differ only in width: 300 for the
// paired debug buttons, 480 for the privacy button.
constexpr Vec2 kSmallButton{300, kMinTouch};
// Wide enough for the longer translations of its one line ("プライバシーポリシー") to stay readable.
constexpr Vec2 kFooterButton{480, kMinTouch};

// Passes the parent's Owner on, so nested columns keep the same owner as the popup's body.
Theme::Box Column(Theme::Box& parent, float spacing = kBodySpacing) {
    return Theme::Box::Column(parent.node(), parent.Owner(), spacing);
}

void BuildSettings(Theme::Box& body, PauseViewRefs& refs) {
    Theme::Box panel = Column(body);
    // The Box is a local that ends with this function, so the refs point at its node, which stays
    // in the tree.
    refs.pnlSettings = &panel.node();
    panel.Icon("settings", Size::Large);
    refs.turnMusicToggle = SettingRow(panel, "music", "Pause.Music", "turnMusicToggle");
    refs.turnSoundToggle = SettingRow(panel, "sound", "Pause.Sound", "turnSoundToggle");
    refs.vibrationToggle = SettingRow(panel, "vibrate", "Pause.Vibration", "vibrationToggle");
    refs.returnHomeButton = panel.Button("Pause.Home", ButtonStyle::Danger, "returnHomeButton");

    Theme::Box footer = Column(panel, 8);
    refs.btnPrivacyPolicy = footer.Button("Pause.Privacy", ButtonStyle::Neutral, "btnPrivacyPolicy");
    Theme::SetButtonSize(*refs.btnPrivacyPolicy, kFooterButton);
    // The version line is the developer panel's hidden target: a plain text that happens to take taps.
    refs.txtVersion = footer.Text(TextStyle::Caption, {}, "txtVersion");
    auto& target = refs.txtVersion->node().Add<Button>();
    target.targetGraphic = refs.txtVersion.Get();
    // This Button is added straight to the text's node and not through Box::Button, so its graphic
    // and its reference name have to be set by hand.
    target.refName = footer.RefName("viewDebugButton");
    refs.viewDebugButton = &target;

    Theme::Box debugs = panel.Row(kRowSpacing);
    refs.debugs = &debugs.node();
    refs.btnGameDebug = debugs.Button("Pause.GameDebug", ButtonStyle::Neutral, "btnGameDebug");
    Theme::SetButtonSize(*refs.btnGameDebug, kSmallButton);
    refs.btnMaxDebug = debugs.Button("Pause.AdvertsDebug", ButtonStyle::Neutral, "btnMaxDebug");
    Theme::SetButtonSize(*refs.btnMaxDebug, kSmallButton);
    // The row is fully built and its refs are filled in before it is hidden, so showing it later
    // only takes making its node active.
    debugs.node().SetActive(false);
}

void BuildGiveUp(Theme::Box& body, PauseViewRefs& refs) {
    Theme::Box panel = Column(body);
    refs.pnlGiveUp = &panel.node();
    Theme::Box heart = Column(panel);
    refs.giveUpHeartInfo = &heart.node();
    // The refs take the icon's parent node, so switching one off hides the holder together with
    // the icon. Both holders are left active here; the layout does not choose between them.
    refs.minusOneLive = heart.Icon("heart-minus", Size::Hero)->node().Parent();
    refs.infinityLives = heart.Icon("infinity", Size::Hero)->node().Parent();
    refs.txtDescription = heart.Text(TextStyle::Body, "Pause.LoseHeart", "txtDescription");
    Theme::Box streak = Column(panel);
    refs.giveUpStreakInfo = &streak.node();
    streak.Icon("trophy", Size::Hero);
    streak.Text(TextStyle::Body, "Pause.LoseStreak");
    // The streak block starts hidden while the heart block stays active, so activating pnlGiveUp
    // alone shows the heart part without the streak warning.
    streak.node().SetActive(false);
    refs.btnGiveUp = panel.Button("Pause.GiveUp", ButtonStyle::Danger, "btnGiveUp");
    refs.btnCloseGiveUp = panel.Button("Pause.KeepPlaying", ButtonStyle::Primary, "btnCloseGiveUp");
    panel.node().SetActive(false);
}
}  // namespace

PauseView& BuildPauseLayout(Node& root) {
    root.SetName("Pause");
    auto popup = Theme::Popup(root, "Pause.Title");
    // The refs must exist before the two builders run, since both write into them.
    auto& refs = root.Add<PauseViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    BuildSettings(popup.body, refs);
    BuildGiveUp(popup.body, refs);
    return root.Add<PauseView>();
}

void RegisterPauseView() {
    Catalogue::Register("Pause", [](Node& root) { BuildPauseLayout(root); });
}

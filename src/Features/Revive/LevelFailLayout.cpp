/*
 * Builds the heart and streak warnings, one continue button and two give-up buttons under a node,
 * keeps a handle to each in LevelFailViewRefs, and registers that builder in the Catalogue under
 * the name the root node also gets.
 */
#include "Features/Revive/LevelFailLayout.h"

#include "Features/Revive/LevelFail.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Buttons.h"
#include "Theme/Metrics.h"
#include "Theme/Popup.h"

LevelFail& BuildLevelFailLayout(Node& root) {
    using Theme::Metrics::kBodySpacing;
    root.SetName("LevelFail");
    auto popup = Theme::Popup(root, "Revive.TitleFailed");
    auto& refs = root.Add<LevelFailViewRefs>();
    // Picture and line share one column node, so a single handle shows or hides the whole warning.
    Theme::Box heart = Theme::Box::Column(popup.body.node(), popup.body.Owner(), kBodySpacing);
    heart.Icon("heart-minus", Size::Hero);
    heart.Text(TextStyle::Body, "Revive.LoseHeart");
    refs.giveUpHeartInfo = &heart.node();
    Theme::Box streak = Theme::Box::Column(popup.body.node(), popup.body.Owner(), kBodySpacing);
    streak.Icon("trophy", Size::Hero);
    streak.Text(TextStyle::Body, "Revive.LoseStreak");
    refs.giveUpStreakInfo = &streak.node();
    // Created without text; the label is kept so the wording can be set later.
    refs.btnContinue = popup.body.Button({}, ButtonStyle::Primary, "btnContinue");
    refs.txtFailContinue = Theme::LabelOf(*refs.btnContinue);
    refs.btnCloseLiveInfo = popup.body.Button("Revive.GiveUp", ButtonStyle::Danger, "btnCloseLiveInfo");
    refs.btnCloseStreak = popup.body.Button("Revive.GiveUp", ButtonStyle::Danger, "btnCloseStreak");
    return root.Add<LevelFail>();
}

void RegisterLevelFailView() {
    Catalogue::Register("LevelFail", [](Node& root) { BuildLevelFailLayout(root); });
}

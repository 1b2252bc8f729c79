/*
 * Builds the retry popup in code and registers that builder under the view's name. The heart and
 * streak columns share the popup's body, and RetryView later shows one of them at a time through
 * the refs filled in here.
 */
#include "Features/Pause/RetryLayout.h"

#include "Features/Pause/RetryView.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Popup.h"

RetryView& BuildRetryLayout(Node& root) {
    using Theme::Metrics::kBodySpacing;
    root.SetName("Retry");
    auto popup = Theme::Popup(root, "Retry.Title");
    auto& refs = root.Add<RetryViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    Theme::Box heart = Theme::Box::Column(popup.body.node(), popup.body.Owner(), kBodySpacing);
    refs.giveUpHeartInfo = &heart.node();
    // The icon's parent is kept, not the icon, so hiding it also hides what wraps the icon.
    refs.minusOneLive = heart.Icon("heart-minus", Size::Hero)->node().Parent();
    refs.infinityLives = heart.Icon("infinity", Size::Hero)->node().Parent();
    refs.txtDescription = heart.Text(TextStyle::Body, "Pause.LoseHeart", "txtDescription");
    Theme::Box streak = Theme::Box::Column(popup.body.node(), popup.body.Owner(), kBodySpacing);
    refs.giveUpStreakInfo = &streak.node();
    streak.Icon("trophy", Size::Hero);
    streak.Text(TextStyle::Body, "Pause.LoseStreak");
    // Starts hidden, so the popup is built with the heart column showing.
    streak.node().SetActive(false);
    refs.replayLevelButton = popup.body.Button("Common.Retry", ButtonStyle::Danger, "replayLevelButton");
    // Added last, so the view never meets half-filled refs.
    return root.Add<RetryView>();
}

void RegisterRetryView() {
    Catalogue::Register("Retry", [](Node& root) { BuildRetryLayout(root); });
}

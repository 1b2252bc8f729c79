/*
 * Runs the retry popup: it raises the pause when enabled, shows the cost, and turns the replay
 * button into a restart or a way to get lives. A press goes through TryReplay, which may stop once
 * for the streak warning, and then Replay, which tries to take a life and branches on the result.
 * CloseView raises the resume event that answers the pause.
 */
#include "Features/Pause/RetryView.h"

#include "Features/Lives/LivesController.h"
#include "Features/Navigation/RoadHome.h"
#include "Features/Pause/LevelRetry.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/UI/Route/Lives/LivesShopPopup.h"

namespace {
void SetShown(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
}  // namespace

void RetryView::OnEnable() {
    EventManager::DoFirePauseGame();
    EventManager::DoFireShowCurrency(Currency::Lives);
}

// Takes back the lives display but not the pause: the resume is left to CloseView.
void RetryView::OnDisable() { EventManager::DoFireHideCurrency(Currency::Lives); }

void RetryView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    isInfinityLives = LivesController::IsInfiniteLives();
    // Used for the opening state alone; TryReplay asks LevelRetry again at the press.
    hasStreak = LevelRetry::IsStreakAtStake();
    hasShownStreakDialogue = false;
    if (!_ViewRefs) return;
    auto& refs = *_ViewRefs;
    SetShown(refs.infinityLives, isInfinityLives);
    SetShown(refs.minusOneLive, !isInfinityLives);
    if (Text* text = refs.txtDescription.Get()) {
        auto* localized = text->Get<LocalizedText>();
        if (!localized) localized = &text->node().Add<LocalizedText>();
        localized->SetKey(isInfinityLives ? "Pause.InfiniteLives" : "Pause.LoseHeart");
    }
    // With limited lives the popup opens on the heart, even when a streak is at stake; TryReplay
    // brings up the streak warning then.
    ShowStreakWarning(isInfinityLives && hasStreak);
}

// A refill of the older lives shop lets a pending replay go on; a refill of the kit's own lives views reaches the
// level through PendingReplay instead, when this view is hidden already.
void RetryView::RegisterEvents() {
    LivesShopPopup::runPendingReplayCommandEvent += {this, &RetryView::ActualReplay};
    if (!_ViewRefs) return;
    if (_ViewRefs->replayLevelButton) _ViewRefs->replayLevelButton->onClick.AddListener(this, &RetryView::TryReplay);
    if (_ViewRefs->btnClose) _ViewRefs->btnClose->onClick.AddListener(this, &RetryView::CloseView);
}

void RetryView::UnregisterEvents() {
    LivesShopPopup::runPendingReplayCommandEvent -= {this, &RetryView::ActualReplay};
    if (!_ViewRefs) return;
    if (_ViewRefs->replayLevelButton) _ViewRefs->replayLevelButton->onClick.RemoveListeners(*this);
    if (_ViewRefs->btnClose) _ViewRefs->btnClose->onClick.RemoveListeners(*this);
}

void RetryView::ShowStreakWarning(bool shown) {
    if (!_ViewRefs) return;
    SetShown(_ViewRefs->giveUpHeartInfo, !shown);
    SetShown(_ViewRefs->giveUpStreakInfo, shown);
}

// Unlike the pause view's give-up, the retry warns about the streak when no loadout runs.
void RetryView::TryReplay() {
    // Any one of the three is enough to replay at once. With no loadout and a streak at stake, the
    // first press warns and sets the flag, and the second one replays.
    if (LevelRetry::IsLoadoutActive() || !LevelRetry::IsStreakAtStake() || hasShownStreakDialogue) {
        Replay();
        return;
    }
    ShowStreakWarning(true);
    hasShownStreakDialogue = true;
}

void RetryView::Replay() {
    // UseOneLife both takes the life and tells whether there was one, so it must be called once
    // for each replay.
    if (LevelRetry::UseOneLife()) {
        if (LevelRetry::IsLoadoutActive()) {
            // With a loadout active the level does not restart here: the life is spent and the
            // loadout view takes over.
            EventManager::DoFireShowViewEvent({Views::LoadoutGameplay});
            EventManager::DoFireHideViewEvent(Views::Retry);
        } else {
            GamePersistentVariable::isPendingReplay = true;
            ActualReplay();
            // Closes through CloseView and not with a bare hide, so the pause raised in OnEnable
            // is answered.
            CloseView();
        }
    } else if (LevelRetry::IsAtOrPastMenuStart()) {
        // No replay is left waiting on this path, since the player leaves the level.
        RoadHome::ReturnToMenu();
        EventManager::DoFireLevelRetryInGame();
    } else {
        // Set before the lives view opens, so the flag is already up when a refill is made there.
        GamePersistentVariable::isPendingReplay = true;
        EventManager::DoFireHideViewEvent(Views::Retry);
        EventManager::DoFireShowViewEvent({Views::Lives});
    }
}

void RetryView::ActualReplay() { LevelRetry::ReplayInPlace(); }

void RetryView::CloseView() {
    EventManager::DoFireResumeGame();
    EventManager::DoFireHideViewEvent(Views::Retry);
}

/*
 * Handles a failed level: pay to continue, or spend a life to replay. Show takes a snapshot of the
 * fail cause, the revive price and the streak, and the button handlers work from that snapshot.
 * Continue charges the price and raises the revive event that fits the cause. The replay side goes
 * from the heart warning through the streak warning, if there is a streak, to Replay, which
 * restarts the level or sends a player without lives on.
 */
#include "Features/Revive/LevelFail.h"

#include <string>

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Features/Lives/LivesController.h"
#include "Features/Navigation/RoadHome.h"
#include "Features/Pause/LevelRetry.h"
#include "Features/Revive/RevivePrice.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/Sounds/SoundsController.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Routine.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Scripts/CoreGameplay/GameState/GameStates.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Utility/Shown.h"

void LevelFail::OnEnable() { EventManager::DoFireShowAllCurrencies(); }
void LevelFail::OnDisable() { EventManager::DoFireHideAllCurrencies(); }

void LevelFail::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    // The pointer form of any_cast gives null for a model of another type and does not throw. The
    // last cause then stays, which is TimeEnded on a first showing.
    if (const auto* cause = std::any_cast<FailState>(&model)) currentFailState = *cause;
    isInfinityLives = LivesController::IsInfiniteLives();
    hasStreak = LevelRetry::IsStreakAtStake();
    hasShownStreakDialogue = false;
    // Fixed for this showing: the text below and the charge in Continue both use it, so the player
    // pays the price that was shown.
    reviveCost = RevivePrice::Current();
    ShowStreakWarning(false);
    if (Text* text = _ViewRefs ? _ViewRefs->txtFailContinue.Get() : nullptr) {
        auto* localized = text->Get<LocalizedText>();
        if (!localized) localized = &text->node().Add<LocalizedText>();
        localized->SetKey("Revive.ContinueFor", {std::to_string(reviveCost)});
    }
}

void LevelFail::ShowSelf() {
    // Goes through the view event, with the fail state as the model that Show reads back as the
    // cause.
    EventManager::DoFireShowViewEvent({Views::LevelFail, GamePersistentVariable::gameFailState});
    SoundsController::PlaySound(SoundType::LoseSound);
}

void LevelFail::RegisterEvents() {
    GameStateLose::loseLevelEvent += {this, &LevelFail::ShowSelf};
    EventManager::OnReviveRefusedEvent += {this, &LevelFail::ShowSelf};
    if (!_ViewRefs) return;
    if (_ViewRefs->btnContinue) _ViewRefs->btnContinue->onClick.AddListener(this, &LevelFail::Continue);
    if (_ViewRefs->btnCloseLiveInfo)
        _ViewRefs->btnCloseLiveInfo->onClick.AddListener(this, &LevelFail::OnLivesCloseClicked);
    if (_ViewRefs->btnCloseStreak) _ViewRefs->btnCloseStreak->onClick.AddListener(this, &LevelFail::TryReplay);
}

void LevelFail::UnregisterEvents() {
    GameStateLose::loseLevelEvent -= {this, &LevelFail::ShowSelf};
    EventManager::OnReviveRefusedEvent -= {this, &LevelFail::ShowSelf};
    if (!_ViewRefs) return;
    for (const Handle<Button>* button :
         {&_ViewRefs->btnContinue, &_ViewRefs->btnCloseLiveInfo, &_ViewRefs->btnCloseStreak})
        if (*button) (*button)->onClick.RemoveListeners(*this);
}

void LevelFail::Continue() {
    const int cost = reviveCost;
    // Nothing has changed yet at this point: no coins are taken, no resume is raised and the panel
    // is not hidden, so the player can come back from the shop and press again.
    if (!CoinLedger::CanAfford(float(cost))) {
        EventManager::DoFireShowViewEvent({Views::Shop});
        return;
    }
    EventManager::DoFireResumeGame();
    // There is no default case. A new fail cause needs its own case, or the price would be charged
    // below without any revive event.
    switch (currentFailState) {
        case FailState::GateClosed:
            EventManager::DoFireGateFailReviveEvent(FailState::GateClosed);
            AnalyticsManager::LogGenericEvent(UserData::CurrentLevel(), "level_fail_continue_gate");
            break;
        case FailState::BombExploded:
            EventManager::DoFireOnReviveOnBombEvent(FailState::BombExploded);
            AnalyticsManager::LogGenericEvent(UserData::CurrentLevel(), "level_fail_continue_bomb");
            break;
        case FailState::TimeEnded:
            // The layout's refs name the booster; a view without refs falls back to FreezeTime.
            EventManager::DoFireOnReviveEvent(_ViewRefs ? _ViewRefs->_currentBoosterOnRevive
                                                        : GameEnum::BoosterType::FreezeTime);
            AnalyticsManager::LogGenericEvent(UserData::CurrentLevel(), "level_fail_continue_time");
            break;
    }
    EventManager::DoFireHideViewEvent(Views::LevelFail);
    EventManager::DoFireGetMoreTime();
    // The animation takes the change, not the new total: a price of 50 is passed as -50.
    CurrencyAnimator::TextAnimation(-cost);
    CoinLedger::Spend(float(cost));
    // The spend is reported after a delay, when this view has already been told to hide. So the
    // routine belongs to LevelRetry's run owner, and the lambda carries the cost by value and
    // needs nothing from the view.
    Routines::After(
        LevelRetry::RunOwner(), CoinLedger::kSpendDelay,
        [cost] { EventManager::DoFireAssetSpend(GameEnum::AssetType::Coins, cost, "Level_Fail", "Revive_Time"); },
        true);
}

void LevelFail::ShowStreakWarning(bool shown) {
    if (!_ViewRefs) return;
    // The warnings change places together with their buttons: the heart comes with
    // btnCloseLiveInfo, the streak with btnCloseStreak.
    SetShown(_ViewRefs->giveUpHeartInfo, !shown);
    if (_ViewRefs->btnCloseLiveInfo) _ViewRefs->btnCloseLiveInfo->node().SetActive(!shown);
    SetShown(_ViewRefs->giveUpStreakInfo, shown);
    if (_ViewRefs->btnCloseStreak) _ViewRefs->btnCloseStreak->node().SetActive(shown);
}

void LevelFail::OnLivesCloseClicked() {
    // Unlike TryReplay, this does not ask about a loadout. With a streak the first press shows the
    // warning and sets the flag; without one it replays at once.
    if (!hasStreak || hasShownStreakDialogue) {
        Replay();
        return;
    }
    ShowStreakWarning(true);
    hasShownStreakDialogue = true;
}

void LevelFail::TryReplay() {
    // The streak button appears when the warning is shown, and both places that show it set the
    // flag right after, so a press on that button goes straight to Replay.
    if (LevelRetry::IsLoadoutActive() || !hasStreak || hasShownStreakDialogue) {
        Replay();
        return;
    }
    ShowStreakWarning(true);
    hasShownStreakDialogue = true;
}

void LevelFail::Replay() {
    // A life taken means a restart in place. Without one the level number decides: the menu from
    // the menu start level on, the lives view below it.
    if (LevelRetry::UseOneLife()) {
        EventManager::DoFireHideViewEvent(Views::LevelFail);
        LevelRetry::ReplayInPlace();
    } else if (LevelRetry::IsAtOrPastMenuStart()) {
        RoadHome::ReturnToMenu();
    } else {
        // Leaves the replay waiting for a refill, which PendingReplay then runs for one life.
        GamePersistentVariable::isPendingReplay = true;
        EventManager::DoFireHideViewEvent(Views::LevelFail);
        EventManager::DoFireShowViewEvent({Views::Lives});
    }
}

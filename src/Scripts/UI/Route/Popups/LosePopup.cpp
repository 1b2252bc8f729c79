/*
 * Opens on either of two events, a lost level or a refused revive, and both run the same handler,
 * which reports the loss and then shows the popup.
 */
#include "Scripts/UI/Route/Popups/LosePopup.h"

#include "Platform/UI/Button.h"
#include "Scripts/CoreGameplay/GameState/GameStates.h"
#include "Scripts/UI/Route/Popups/LevelPopupExits.h"
#include "Scripts/UI/Route/Popups/RevivePopup.h"

namespace {
using Self = LosePopup;
}  // namespace

void LosePopup::RegisterMoreEvent() {
    GameStateLose::loseLevelEvent += {this, &Self::OnLevelLose};
    RevivePopup::reviveRefusedEvent += {this, &Self::OnLevelLose};
    if (replayButton) replayButton->onClick.AddListener(this, &Self::Replay);
    if (returnHomeButton) returnHomeButton->onClick.AddListener(this, &Self::ReturnHome);
}

void LosePopup::UnregisterMoreEvent() {
    // These events are static and outlive the popup, so each one added must be taken off again.
    GameStateLose::loseLevelEvent -= {this, &Self::OnLevelLose};
    RevivePopup::reviveRefusedEvent -= {this, &Self::OnLevelLose};
}

void LosePopup::OnLevelLose() {
    // Records left null are replaced by the shared ones inside this call.
    LevelPopupExits::ReportLevelLose(currentLevel, levelObserver, levelBoosterObserver, GameEnum::EndLevelReason::Lose);
    Show([] {});
}

void LosePopup::Replay() {
    replayLevelEvent.Invoke();
    Hide();
}

// No Hide is needed, since the load replaces the scene.
void LosePopup::ReturnHome() { LevelPopupExits::LoadMenuScene(menuScene); }

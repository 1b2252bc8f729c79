/*
 * Takes the player home from a level at the price of a life: with one left it announces the loss
 * of the life, reports the level as lost and loads the menu, in that order; otherwise it opens the
 * lives view.
 */
#include "Scripts/UI/Route/Popups/ReturnHomePopup.h"

#include "Features/Lives/LivesData.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/UI/Button.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/UI/Route/Popups/LevelPopupExits.h"

void ReturnHomePopup::MoreActionInAwake() {
    if (homeButton) homeButton->onClick.AddListener(this, &ReturnHomePopup::ReturnHome);
}

void ReturnHomePopup::ReturnHome() {
    const auto& lives = GamePersistentVariable::livesData;
    // Lives data that is not there counts as no lives, and the player stays in the level.
    if (!lives || lives->currentLives <= 0) {
        EventManager::DoFireShowViewEvent({Views::Lives});
        return;
    }
    // The menu loads only at the next frame: a second tap meanwhile must not take a second life.
    if (homeButton) homeButton->SetInteractable(false);
    changeLivesNumberEvent.Invoke(-1);
    LevelPopupExits::ReportLevelLose(currentLevel, levelObserver, levelBoosterObserver,
                                     GameEnum::EndLevelReason::ReturnHome);
    LevelPopupExits::LoadMenuScene(menuScene);
}
